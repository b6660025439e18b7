#include "app/common/network/release_updater.h"

#include "app/common/build_identity.h"
#include "app/common/common_print.h"
#include "app/common/network/http_client_exception.h"
#include "app/common/network/network_codes.h"
#include "app/common/network/release_versions.h"
#include "app/common/safe_file_write.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"
#include "reactive/run_in_background.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace network {

namespace {

const QByteArray kUserAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 "
                              "(KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36";

std::string hashFile(std::string path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw records::CodedFailure(records::codes::kFileUnreadable, "Cannot read " + path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex().toStdString();
}

} // namespace

QCoro::Task<std::string> sha256OfFile(std::string path)
{
    co_return co_await reactive::runInBackground(&hashFile, std::move(path));
}

ReleaseUpdater::ReleaseUpdater(Endpoints endpoints, std::string currentVersion,
                               const HttpOverrides* certificateRule)
    : m_endpoints(std::move(endpoints)), m_currentVersion(std::move(currentVersion)),
      m_certificateRule(certificateRule)
{}

ReleaseUpdater ReleaseUpdater::forThisBuild(Endpoints endpoints,
                                            const HttpOverrides* certificateRule)
{
    return ReleaseUpdater(std::move(endpoints), common::appVersion(), certificateRule);
}

QUrl ReleaseUpdater::webUrl(const QString& path) const
{
    QUrl url = m_endpoints.webHost;
    url.setPath(path);
    return url;
}

QUrl ReleaseUpdater::latestReleasePage() const
{
    return webUrl("/" + QString::fromStdString(m_endpoints.repository) + "/releases/latest");
}

QCoro::Task<records::Json> ReleaseUpdater::latestRelease()
{
    const QString repository = QString::fromStdString(m_endpoints.repository);
    try {
        HttpRequestSpec api;
        api.url = m_endpoints.apiHost;
        api.url.setPath("/repos/" + repository + "/releases/latest");
        api.headers = {{"user-agent", kUserAgent}, {"accept", "application/json"}};
        api.certificateRule = m_certificateRule;
        const HttpResponse response = co_await fetchFollowingRedirects(m_generalClient, api);
        co_return records::Json::parse(response.body.toStdString());
    } catch (const HttpClientException& error) {
        common::commonPrint().log(std::string("latest release API failed: ") + error.what(),
                                  models::LogLevel::Warning);
    }
    HttpRequestSpec page;
    page.url = latestReleasePage();
    page.headers = {{"user-agent", kUserAgent}};
    page.certificateRule = m_certificateRule;
    const HttpResponse response = co_await HttpExchange::send(m_generalClient, page);
    if (response.statusCode > 399)
        throw HttpClientException(HttpFailureType::BadResponse,
                                  "Unexpected status " + std::to_string(response.statusCode),
                                  response.statusCode);
    const QString location = QString::fromUtf8(response.header("location").value_or(""));
    const QStringList segments = QUrl(location).path().split('/', Qt::SkipEmptyParts);
    const qsizetype tag = segments.indexOf("tag");
    if (tag < 0 || tag + 1 >= segments.size())
        throw records::CodedFailure(codes::kReleaseTagMissing,
                                    "No release tag in the redirect: " + location.toStdString());
    co_return records::Json{{"tag_name", segments[tag + 1].toStdString()}};
}

QCoro::Task<std::optional<records::Json>> ReleaseUpdater::checkForUpdate()
{
    records::Json release = co_await latestRelease();
    if (!release.contains("tag_name") || !release["tag_name"].is_string())
        throw records::CodedFailure(codes::kReleaseTagMissing, "The release has no tag");
    std::string latest = release["tag_name"].get<std::string>();
    std::erase(latest, 'v');
    if (compareVersions(latest, m_currentVersion) < 1)
        co_return std::nullopt;
    co_return release;
}

QCoro::Task<std::string> ReleaseUpdater::downloadRelease(reactive::CancelToken cancel,
                                                         std::string directory,
                                                         std::string assetName, std::string tag,
                                                         ProgressCallback progress)
{
    // Both come from the network; neither may name a place outside the download folder.
    if (!isPlainFileName(assetName) || !isPlainFileName(tag))
        throw ReleaseNotVerifiedException(assetName);
    const QString base = "/" + QString::fromStdString(m_endpoints.repository) +
                         "/releases/download/" + QString::fromStdString(tag) + "/";
    HttpRequestSpec sums;
    sums.url = webUrl(base + "SHA256SUMS");
    sums.headers = {{"user-agent", kUserAgent}};
    sums.cancel = cancel;
    const HttpResponse sumsResponse = co_await fetchFollowingRedirects(m_releaseClient, sums);
    const auto expected = checksumForAsset(sumsResponse.body.toStdString(), assetName);
    if (!expected)
        throw ReleaseNotVerifiedException(assetName);

    HttpRequestSpec asset = sums;
    asset.url = webUrl(base + QString::fromStdString(assetName));
    asset.progress = std::move(progress);
    const HttpResponse response = co_await fetchFollowingRedirects(m_releaseClient, asset);
    const QString path =
        QDir(QString::fromStdString(directory)).filePath(QString::fromStdString(assetName));
    try {
        common::writeFileSafely(path, response.body);
    } catch (const std::runtime_error& error) {
        throw UpdateDownloadException(error.what());
    }
    if (co_await sha256OfFile(path.toStdString()) != *expected) {
        QFile::remove(path);
        throw ReleaseNotVerifiedException(assetName);
    }
    co_return path.toStdString();
}

} // namespace network
