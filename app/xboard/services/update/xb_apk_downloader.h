#pragma once

#include "app/xboard/services/update/installer_download_client.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <optional>
#include <string>
#include <vector>

namespace xbpanel {

class InstallerLauncher;
class XbUpdateGate;

enum class DownloadResult {
    // The installer was started.
    success,
    // Another update holds the gate.
    busy,
    // No source delivered the file, the list was empty, or the download was cancelled.
    networkError,
    // The file arrived but no announced digest matched it, so it was not run; the offered
    // build must be fetched some other way.
    digestMismatch,
    // Preparing or starting the installer failed.
    installFailed,
};

// The line a user reads for a download that ended without starting the installer; empty for
// success.
QString downloadResultMessage(DownloadResult result);

struct XbInstallerDownload {
    std::vector<QUrl> urls;
    DownloadProgress onProgress;
    std::optional<reactive::CancelToken> cancelToken;
    // The digest the panel announced for this build, as hexadecimal text.
    std::optional<std::string> sha256;
};

// Downloads the installer of an offered update from the first source that delivers it, checks
// its digest and starts it. Only one update runs in the process at a time. Never throws.
class XbApkDownloader final {
public:
    // updateRoot is the folder under which each download gets its own "task-" folder.
    XbApkDownloader(XbUpdateGate& gate, InstallerDownloadClient& client,
                    InstallerLauncher& launcher, QString updateRoot);

    QCoro::Task<DownloadResult> downloadAndInstall(XbInstallerDownload request);

private:
    XbUpdateGate& m_gate;
    InstallerDownloadClient& m_client;
    InstallerLauncher& m_launcher;
    QString m_updateRoot;
};

} // namespace xbpanel
