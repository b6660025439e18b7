#pragma once

#include "reactive/cancel_token.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <stdexcept>

namespace xbpanel {

// The download stopped because its cancel token was cancelled.
class InstallerDownloadCancelled final : public std::runtime_error {
public:
    InstallerDownloadCancelled() : std::runtime_error("download cancelled") {}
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
// five, TLS certificates verified, the transfer given up after five minutes without data.
[[nodiscard]] std::unique_ptr<InstallerDownloadClient> createInstallerDownloadClient();

} // namespace xbpanel
