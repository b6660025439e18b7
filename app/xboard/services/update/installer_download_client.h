#pragma once

#include "app/models/record/result.h"
#include "app/xboard/models/xboard_codes.h"
#include "reactive/cancel_token.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

namespace reactive {
class TimerService;
}

namespace xbpanel {

// The failure of a download whose cancel token fired.
[[nodiscard]] inline records::Result<void> downloadCancelled()
{
    return records::Result<void>::failure(codes::kDownloadCancelled, "download cancelled");
}

using DownloadProgress = std::function<void(qint64 received, qint64 total)>;

// Fetches one installer into a file.
class InstallerDownloadClient {
public:
    virtual ~InstallerDownloadClient() = default;
    // Writes the body of url into path. Fails with kDownloadCancelled when cancel fired, which
    // ends the download, and with kInstallerDownloadFailed or kFileUnwritable when this source
    // failed, after which the caller tries the next.
    virtual QCoro::Task<records::Result<void>>
    download(QUrl url, QString path, reactive::CancelToken cancel, DownloadProgress onProgress) = 0;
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
