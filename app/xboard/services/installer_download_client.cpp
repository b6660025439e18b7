#include "app/xboard/services/installer_download_client.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace xbpanel {

namespace {

constexpr char kInstallerUserAgent[] =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/131.0.0.0 Safari/537.36";
constexpr int kInstallerReceiveTimeoutMs = 300'000;

class QtInstallerDownloadClient final : public InstallerDownloadClient {
public:
    QCoro::Task<void> download(QUrl url, QString path, reactive::CancelToken cancel,
                               DownloadProgress onProgress) override
    {
        if (cancel.isCancelled())
            throw InstallerDownloadCancelled();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot write " + path.toStdString());
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, kInstallerUserAgent);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(5);
        request.setTransferTimeout(kInstallerReceiveTimeoutMs);
        request.setRawHeader("Connection", "close");
        QNetworkReply* reply = m_manager.get(request);
        bool writeFailed = false;
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&file, reply, &writeFailed] {
            if (file.write(reply->readAll()) < 0 && !writeFailed) {
                writeFailed = true;
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, onProgress);
        const int listener = cancel.onCancel([reply] { reply->abort(); });
        co_await qCoro(reply).waitForFinished();
        cancel.removeListener(listener);
        file.write(reply->readAll());
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString error = reply->errorString();
        const bool failed = reply->error() != QNetworkReply::NoError;
        reply->deleteLater();
        if (cancel.isCancelled())
            throw InstallerDownloadCancelled();
        if (writeFailed || !file.flush())
            throw std::runtime_error("cannot write " + path.toStdString());
        if (failed)
            throw std::runtime_error(error.toStdString());
        if (status != 200)
            throw std::runtime_error("HTTP status " + std::to_string(status));
    }

private:
    QNetworkAccessManager m_manager;
};

} // namespace

std::unique_ptr<InstallerDownloadClient> createInstallerDownloadClient()
{
    return std::make_unique<QtInstallerDownloadClient>();
}

} // namespace xbpanel
