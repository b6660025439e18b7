#include "app/xboard/services/update/xb_apk_downloader.h"

#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/services/update/installer_launcher.h"
#include "app/xboard/services/update/xb_update_gate.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace xbpanel {

namespace apk_download {

std::optional<QByteArray> fileSha256Hex(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result().toHex();
}

bool digestMatches(const QString& path, const std::optional<std::string>& expected)
{
    const QByteArray wanted = QByteArray::fromStdString(expected.value_or("")).trimmed().toLower();
    if (wanted.isEmpty())
        return false;
    const std::optional<QByteArray> actual = fileSha256Hex(path);
    return actual && *actual == wanted;
}

void swallow(const std::string& message, const char* where)
{
    SentryBootstrap::captureSwallowed(std::make_exception_ptr(std::runtime_error(message)),
                                      std::nullopt, where);
}

} // namespace apk_download

QString downloadResultMessage(DownloadResult result)
{
    switch (result) {
    case DownloadResult::success:
        return {};
    case DownloadResult::busy:
        return QStringLiteral("更新正在进行，请先完成或关闭已打开的安装器");
    case DownloadResult::networkError:
        return QStringLiteral("下载失败，网络异常");
    case DownloadResult::digestMismatch:
        return QStringLiteral("安装包校验未通过，请使用浏览器下载");
    case DownloadResult::installFailed:
        return QStringLiteral("安装启动失败，请手动安装");
    }
    return {};
}

XbApkDownloader::XbApkDownloader(XbUpdateGate& gate, InstallerDownloadClient& client,
                                 InstallerLauncher& launcher, QString updateRoot)
    : m_gate(gate), m_client(client), m_launcher(launcher), m_updateRoot(std::move(updateRoot))
{}

QCoro::Task<DownloadResult> XbApkDownloader::downloadAndInstall(XbInstallerDownload request)
{
    const std::optional<XbUpdateLease> lease = m_gate.acquire();
    if (!lease)
        co_return DownloadResult::busy;
    if (request.urls.empty()) {
        lease->release();
        co_return DownloadResult::networkError;
    }
    const reactive::CancelToken cancel = request.cancelToken.value_or(reactive::CancelToken());
    QString taskFolder;
    const auto fail = [&](DownloadResult result) {
        if (!taskFolder.isEmpty())
            QDir(taskFolder).removeRecursively();
        lease->release();
        return result;
    };
    try {
        if (!QDir().mkpath(m_updateRoot))
            throw records::CodedFailure(records::codes::kFileUnwritable,
                                        "cannot create " + m_updateRoot.toStdString());
        QTemporaryDir task(QDir(m_updateRoot).filePath(QStringLiteral("task-XXXXXX")));
        if (!task.isValid())
            throw records::CodedFailure(records::codes::kFileUnwritable,
                                        "cannot create a task folder: " +
                                            task.errorString().toStdString());
        task.setAutoRemove(false);
        taskFolder = task.path();
        const QString target = QDir(taskFolder).filePath(QStringLiteral("update.exe"));

        bool delivered = false;
        for (const QUrl& url : request.urls) {
            const records::Result<void> fetched =
                co_await m_client.download(url, target, cancel, request.onProgress);
            if (fetched) {
                delivered = true;
                break;
            }
            if (fetched.error().code == codes::kDownloadCancelled.code)
                co_return fail(DownloadResult::networkError);
            qWarning().noquote() << "[XbApkDownloader] source failed:" << url.toString() << "→"
                                 << QString::fromStdString(fetched.error().message);
            QFile::remove(target);
        }
        if (!delivered) {
            apk_download::swallow("self-update download failed: all " +
                                      std::to_string(request.urls.size()) +
                                      " source(s) unreachable",
                                  "self-update download");
            co_return fail(DownloadResult::networkError);
        }
        if (cancel.isCancelled())
            co_return fail(DownloadResult::networkError);
        // Without a matching announced digest the file is not run: anyone on a mirror's path
        // could otherwise have the program start code of their choosing.
        if (!apk_download::digestMatches(target, request.sha256)) {
            qWarning().noquote() << "[XbApkDownloader] installer digest"
                                 << (request.sha256 ? "mismatch" : "missing") << "; not started";
            co_return fail(DownloadResult::digestMismatch);
        }
        const std::optional<QString> notStarted =
            m_launcher.start(target, [lease = *lease] { lease.release(); });
        if (notStarted) {
            qWarning().noquote() << "[XbApkDownloader] windows installer launch failed:"
                                 << *notStarted;
            apk_download::swallow(notStarted->toStdString(), "self-update install (windows)");
            co_return fail(DownloadResult::installFailed);
        }
        co_return DownloadResult::success;
    } catch (const std::exception&) {
        SentryBootstrap::captureSwallowed(std::current_exception(), std::nullopt,
                                          "self-update preparation");
    }
    co_return fail(DownloadResult::installFailed);
}

} // namespace xbpanel
