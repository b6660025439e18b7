/*
 * Downloads an installer by streaming the network reply into a file as data arrives. download
 * starts the request, lets armDeadlines watch it, and waits for the reply to finish. Cancelling, a
 * timeout and a failed write all end the transfer by aborting the reply, and each leaves its own
 * trace, from which download picks the result afterwards.
 */
#include "app/xboard/services/update/installer_download_client.h"

#include "app/models/record/record_codes.h"
#include "app/xboard/models/xboard_codes.h"
#include "app/xboard/services/release_http_client.h"
#include "reactive/timer_service.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace xbpanel {

namespace installer_download {

// The limit running for a reply, and the one that ended it.
struct DeadlineWatch {
    reactive::TimerHandle timer;
    // Points to a string literal and stays null unless a time limit aborted the reply; download
    // uses it as the error text.
    const char* expired = nullptr;
};

class QtInstallerDownloadClient final : public InstallerDownloadClient {
public:
    explicit QtInstallerDownloadClient(reactive::TimerService& timers) : m_timers(timers) {}

    // A failed download leaves whatever was written at path; the next call for the same path
    // truncates it.
    QCoro::Task<records::Result<void>> download(QUrl url, QString path,
                                                reactive::CancelToken cancel,
                                                DownloadProgress onProgress) override
    {
        using Fetched = records::Result<void>;
        // Checked before the file is opened, so a download cancelled beforehand does not empty an
        // existing file.
        if (cancel.isCancelled())
            co_return downloadCancelled();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            co_return Fetched::failure(records::codes::kFileUnwritable,
                                       "cannot write " + path.toStdString());
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, kBrowserUserAgent);
        // Follows redirects but refuses one that leads from https to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(5);
        request.setRawHeader("Connection", "close");
        QNetworkReply* reply = m_manager.get(request);
        const auto watch = std::make_shared<DeadlineWatch>();
        armDeadlines(reply, watch);
        bool writeFailed = false;
        // The handlers may refer to locals because these live in the coroutine while it waits for
        // the reply.
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&file, reply, &writeFailed] {
            if (file.write(reply->readAll()) < 0 && !writeFailed) {
                // Set before abort, which finishes the reply at once, so the cause is known when
                // the result is chosen; it also prevents a second abort.
                writeFailed = true;
                reply->abort();
            }
        });
        // Called without a check for an empty function, so onProgress must hold a target. Qt
        // reports a total of -1 while the size is unknown.
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, onProgress);
        const int listener = cancel.onCancel([reply] { reply->abort(); });
        co_await qCoro(reply).waitForFinished();
        // The listener holds a bare pointer to the reply, so it must be gone before the reply is
        // deleted.
        cancel.removeListener(listener);
        watch->timer.cancel();
        file.write(reply->readAll());
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString error = reply->errorString();
        const bool failed = reply->error() != QNetworkReply::NoError;
        reply->deleteLater();
        // The order matters: an aborted reply also reports a network error, so cancelling, a
        // timeout and a failed write are tested before the general failure.
        if (cancel.isCancelled())
            co_return downloadCancelled();
        if (watch->expired)
            co_return Fetched::failure(xbpanel::codes::kInstallerDownloadFailed, watch->expired);
        if (writeFailed || !file.flush())
            co_return Fetched::failure(records::codes::kFileUnwritable,
                                       "cannot write " + path.toStdString());
        if (failed)
            co_return Fetched::failure(xbpanel::codes::kInstallerDownloadFailed,
                                       error.toStdString());
        // Only 200 counts as a complete file; another success status such as 204 or 206 is a
        // failure.
        if (status != 200)
            co_return Fetched::failure(xbpanel::codes::kInstallerDownloadFailed,
                                       "HTTP status " + std::to_string(status));
        co_return Fetched();
    }

private:
    // A source that cannot be reached must not hold the update for the five minutes that a
    // slow but live transfer is allowed to pause.
    void armDeadlines(QNetworkReply* reply, const std::shared_ptr<DeadlineWatch>& watch)
    {
        // The lambdas below outlive this call; capturing this reference ties them to the service
        // itself, not to a local variable.
        reactive::TimerService& timers = m_timers;
        const QPointer<QNetworkReply> guard(reply);
        const auto arm = [&timers, guard, watch](std::chrono::milliseconds delay,
                                                 const char* expired) {
            // Storing the new handle replaces the previous one, and the scheme relies on just the
            // latest limit being in force.
            watch->timer = timers.schedule(delay, [guard, watch, expired] {
                // The reply may be finished or already deleted when the timer fires; the QPointer
                // is null in the latter case.
                if (!guard || guard->isFinished())
                    return;
                // Recorded before abort, because the waiting download may read it as soon as the
                // reply finishes.
                watch->expired = expired;
                guard->abort();
            });
        };
        const auto connecting = [arm] { arm(kInstallerConnectTimeout, "connect timed out"); };
        const auto receiving = [arm] { arm(kInstallerReceiveTimeout, "receive timed out"); };
        connecting();
        // A redirect starts a fresh connect limit: one arriving after 4 seconds gives the new
        // address its full 5. Once the request is sent, the receive limit takes over and restarts
        // with each progress report.
        QObject::connect(reply, &QNetworkReply::redirected, reply, connecting);
        QObject::connect(reply, &QNetworkReply::requestSent, reply, receiving);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, receiving);
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, receiving);
    }

    reactive::TimerService& m_timers;
    // Owns the replies it creates, so this client must live until its downloads have ended.
    QNetworkAccessManager m_manager;
};

} // namespace installer_download

std::unique_ptr<InstallerDownloadClient>
createInstallerDownloadClient(reactive::TimerService& timers)
{
    return std::make_unique<installer_download::QtInstallerDownloadClient>(timers);
}

} // namespace xbpanel
