#pragma once

#include "app/common/network/http_exchange.h"
#include "app/common/network/network_codes.h"
#include "app/models/record/coded_exception.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QUrl>

#include <optional>
#include <string>

namespace network {

// The downloaded asset has no checksum line, or its digest differs: "release_not_verified".
class ReleaseNotVerifiedException final : public records::CodedException {
public:
    explicit ReleaseNotVerifiedException(std::string assetName)
        : CodedException("Release asset not verified: " + assetName, codes::kReleaseNotVerified,
                         "Release asset not verified: " + assetName, std::nullopt),
          m_assetName(std::move(assetName))
    {}
    [[nodiscard]] const std::string& assetName() const { return m_assetName; }

private:
    std::string m_assetName;
};

// The downloaded installer could not be stored in the update folder: "update_download_failed".
class UpdateDownloadException final : public records::CodedException {
public:
    explicit UpdateDownloadException(const std::string& message)
        : CodedException(message, codes::kUpdateDownloadFailed, message, std::nullopt)
    {}
};

// Finds newer releases on the code-hosting service and downloads a verified installer.
class ReleaseUpdater final {
public:
    struct Endpoints {
        QUrl apiHost;
        QUrl webHost;
        // "owner/name".
        std::string repository;
    };

    // The release record is read under `certificateRule` (none: untrusted certificates are
    // refused); the installer and its checksums always refuse them.
    ReleaseUpdater(Endpoints endpoints, std::string currentVersion,
                   const HttpOverrides* certificateRule);
    // The running program's check: newer means newer than the version it was built as.
    [[nodiscard]] static ReleaseUpdater forThisBuild(Endpoints endpoints,
                                                     const HttpOverrides* certificateRule);

    // The release record; falls back to the tag in the web page's redirect when the API fails.
    [[nodiscard]] QCoro::Task<records::Json> latestRelease();
    // The release when it is newer than the running version, else none.
    [[nodiscard]] QCoro::Task<std::optional<records::Json>> checkForUpdate();
    // The path of the downloaded asset once it matches its SHA256SUMS line. The asset name and
    // tag must be plain names; a partial file is removed on failure.
    [[nodiscard]] QCoro::Task<std::string> downloadRelease(reactive::CancelToken cancel,
                                                           std::string directory,
                                                           std::string assetName, std::string tag,
                                                           ProgressCallback progress);

    // The web page of the latest release, where an installer can be downloaded by hand.
    [[nodiscard]] QUrl latestReleasePage() const;

private:
    QUrl webUrl(const QString& path) const;

    Endpoints m_endpoints;
    std::string m_currentVersion;
    const HttpOverrides* m_certificateRule;
    QNetworkAccessManager m_generalClient;
    QNetworkAccessManager m_releaseClient;
};

// The lower-case hex SHA-256 of the file, computed on a background thread.
[[nodiscard]] QCoro::Task<std::string> sha256OfFile(std::string path);

} // namespace network
