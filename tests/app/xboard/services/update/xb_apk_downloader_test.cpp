#include "app/xboard/services/update/xb_apk_downloader.h"

#include "app/xboard/services/update/installer_launcher.h"
#include "app/xboard/services/update/xb_update_gate.h"
#include "tests/support/await_task.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace xbpanel {
namespace {

using test_support::waitUntil;

const QByteArray kInstaller = "MZ installer bytes";

// Serves files by URL; a URL it does not know fails.
class ScriptedMirrors final : public InstallerDownloadClient {
public:
    std::map<QString, QByteArray> files;
    std::vector<QString> tried;
    bool cancelDuringDownload = false;

    QCoro::Task<records::Result<void>> download(QUrl url, QString path,
                                                reactive::CancelToken cancel,
                                                DownloadProgress onProgress) override
    {
        tried.push_back(url.toString());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("partial");
        const auto found = files.find(url.toString());
        if (found == files.end())
            co_return records::Result<void>::failure(codes::kInstallerDownloadFailed,
                                                     "connection refused");
        file.resize(0);
        file.write(found->second);
        onProgress(found->second.size(), found->second.size());
        if (cancelDuringDownload) {
            cancel.cancel("user");
            co_return downloadCancelled();
        }
        co_return records::Result<void>();
    }
};

// Starts nothing; keeps the exit callback so that a test decides when the installer ends.
class RecordingLauncher final : public InstallerLauncher {
public:
    std::vector<QString> started;
    std::function<void()> exit;

    std::optional<QString> start(const QString& program, std::function<void()> onExit) override
    {
        started.push_back(program);
        exit = std::move(onExit);
        return std::nullopt;
    }
};

class ApkDownloaderTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString root = temp.filePath("update");
    XbUpdateGate gate;
    ScriptedMirrors mirrors;
    RecordingLauncher launcher;
    XbApkDownloader downloader{gate, mirrors, launcher, root};
    const std::string digest =
        QCryptographicHash::hash(kInstaller, QCryptographicHash::Sha256).toHex().toStdString();

    DownloadResult run(XbApkDownloader& with, std::vector<QUrl> urls,
                       std::optional<std::string> sha256)
    {
        auto result =
            test_support::start(with.downloadAndInstall({.urls = std::move(urls),
                                                         .onProgress = [](qint64, qint64) {},
                                                         .cancelToken = std::nullopt,
                                                         .sha256 = sha256}));
        EXPECT_TRUE(waitUntil([&] { return result->done; }));
        return result->get();
    }

    [[nodiscard]] QStringList taskFolders() const
    {
        return QDir(root).entryList({"task-*"}, QDir::Dirs);
    }
};

TEST_F(ApkDownloaderTest, AnInstallerIsStartedOnlyWithAMatchingDigestAndNothingIsLeftOtherwise)
{
    mirrors.files["https://a.test/app.exe"] = kInstaller;
    const std::string upper = QByteArray::fromStdString(digest).toUpper().toStdString();
    auto linuxLauncher = createPlatformInstallerLauncher();
    XbApkDownloader onLinux(gate, mirrors, *linuxLauncher, root);

    struct Case {
        const char* name;
        XbApkDownloader* downloader;
        std::optional<std::string> sha256;
        DownloadResult expected;
    };
    for (const Case& c :
         {Case{"no digest announced", &downloader, std::nullopt, DownloadResult::digestMismatch},
          Case{"blank digest", &downloader, std::string("  "), DownloadResult::digestMismatch},
          Case{"other digest", &downloader, std::string(64, 'a'), DownloadResult::digestMismatch},
          Case{"matching, but no installer here", &onLinux, upper,
               DownloadResult::installFailed}}) {
        EXPECT_EQ(run(*c.downloader, {QUrl("https://a.test/app.exe")}, c.sha256), c.expected)
            << c.name;
        EXPECT_TRUE(taskFolders().isEmpty()) << c.name;
        EXPECT_FALSE(gate.isHeld()) << c.name;
    }
    EXPECT_TRUE(launcher.started.empty());
    // A rejected digest names the check, not the network or the installer, and points to the
    // browser instead.
    EXPECT_EQ(downloadResultMessage(DownloadResult::digestMismatch),
              QStringLiteral("安装包校验未通过，请使用浏览器下载"));
    EXPECT_NE(downloadResultMessage(DownloadResult::digestMismatch),
              downloadResultMessage(DownloadResult::installFailed));
}

TEST_F(ApkDownloaderTest, TheFirstDeliveringMirrorWinsAndTheGateStaysHeldWhileTheInstallerRuns)
{
    mirrors.files["https://b.test/app.exe"] = kInstaller;
    const std::string upper = QByteArray::fromStdString(digest).toUpper().toStdString();
    EXPECT_EQ(
        run(downloader, {QUrl("https://a.test/app.exe"), QUrl("https://b.test/app.exe")}, upper),
        DownloadResult::success);
    EXPECT_EQ(mirrors.tried.size(), 2u);
    ASSERT_EQ(launcher.started.size(), 1u);
    QFile started(launcher.started.front());
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(started.readAll(), kInstaller);

    EXPECT_EQ(run(downloader, {QUrl("https://b.test/app.exe")}, digest), DownloadResult::busy);
    launcher.exit();
    EXPECT_FALSE(gate.isHeld());
}

TEST_F(ApkDownloaderTest, UnreachableMirrorsACancelledDownloadAndNoMirrorsAreNetworkErrors)
{
    EXPECT_EQ(run(downloader, {}, digest), DownloadResult::networkError);
    EXPECT_EQ(run(downloader, {QUrl("https://a.test/x"), QUrl("https://b.test/x")}, digest),
              DownloadResult::networkError);
    EXPECT_EQ(mirrors.tried.size(), 2u);
    EXPECT_TRUE(taskFolders().isEmpty());

    mirrors.files["https://a.test/app.exe"] = kInstaller;
    mirrors.cancelDuringDownload = true;
    EXPECT_EQ(run(downloader, {QUrl("https://a.test/app.exe")}, digest),
              DownloadResult::networkError);
    EXPECT_TRUE(taskFolders().isEmpty());
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_FALSE(gate.isHeld());
}

} // namespace
} // namespace xbpanel
