#pragma once

#include "xboard_sdk/core/http/http_client.h"

#include <memory>

class QNetworkAccessManager;

namespace reactive {
class TimerService;
}

namespace xboard {

// The connector on QNetworkAccessManager. Time-outs run on the given timer service: the
// connect time-out lasts until the request starts going out, the send time-out while its body
// is written, and the receive time-out is an inactivity limit after it was sent.
class QtHttpClient final : public HttpClient {
public:
    explicit QtHttpClient(reactive::TimerService& timers);
    ~QtHttpClient() override;

    void setBadCertificateCallback(std::function<bool()> accept) override;
    QCoro::Task<HttpReply> send(HttpRequest request, reactive::CancelToken cancel) override;

private:
    reactive::TimerService& m_timers;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::shared_ptr<std::function<bool()>> m_acceptBadCertificate;
};

} // namespace xboard
