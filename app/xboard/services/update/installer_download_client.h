#pragma once

#include "app/models/record/coded_exception.h"
#include "app/xboard/models/xboard_codes.h"
#include "reactive/cancel_token.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

namespace reactive {
class TimerService;
}

namespace xbpanel {

// The download stopped because its cancel token was cancelled.
class InstallerDownloadCancelled final : public records::CodedException {
public:
    InstallerDownloadCancelled()
        : CodedException("download cancelled", codes::kDownloadCancelled, "download cancelled",
                         std::nullopt)
    {}
};

using DownloadProgress = std::function<void(qint64 received, qint64 total)>;

// Fetches one installer into a file.
class InstallerDownloadClient {
public:
    virtual ~InstallerDownloadClient() = default;
    // Writes the body of url into path. Throws InstallerDownloadCancelled when cancel fired,
    // another exception when the source failed.
    virtual QCoro::Task<void> download(QUrl url, QString path, reactive::CancelToken cancel,
                                       DownloadProgress onProgress) = 0;
};

// Over the process-wide connection rules: a browser's "User-Agent", redirects followed up to
// five, TLS certificates verified. A source gets kInstallerConnectTimeout to take the request
// (reaching it and the TLS handshake, again after each redirect); after that the transfer is
// given up after kInstallerReceiveTimeout without data. Both run on timers.
inline constexpr std::chrono::seconds kInstallerConnectTimeout{5};
inline constexpr std::chrono::seconds kInstallerReceiveTimeout{300};
[[nodiscard]] std::unique_ptr<InstallerDownloadClient>
createInstallerDownloadClient(reactive::TimerService& timers);

} // namespace xbpanel
