#pragma once

#include "reactive/cancel_token.h"

#include <QByteArray>
#include <QCoroTask>
#include <QUrl>

#include <memory>

namespace xbpanel {

// The start of a mirror's answer: enough to tell an installer from a web page.
struct UpdateSample {
    int status = 0;
    // Lower case; empty when the mirror sent none.
    QByteArray contentType;
    // At most UpdateResponseSampler::kSampleBytes.
    QByteArray body;
};

// Reads the first bytes of a download mirror's answer and stops the transfer there.
class UpdateSampleClient {
public:
    virtual ~UpdateSampleClient() = default;
    // Any status is an answer. Throws when no answer arrived, when the transfer broke off
    // before the sample was complete, or when cancel fired.
    virtual QCoro::Task<UpdateSample> sample(QUrl url, reactive::CancelToken cancel) = 0;
};

// Over the process-wide connection rules: a browser's "User-Agent", the first 102,400 bytes
// asked for with "Range" and without compression, redirects followed up to five, no kept
// connections, TLS certificates verified, three seconds of silence ending the request.
[[nodiscard]] std::unique_ptr<UpdateSampleClient> createUpdateSampleClient();

} // namespace xbpanel
