/*
 * Checks how AppPath turns the folders named by the platform into the program's paths, plus two
 * small helpers for unique names and MD5 digests. Platform answers come from replaceable
 * functions, which lets the tests count the calls, leave a folder out or call from several
 * threads. The support folder is asked for once and the answer is kept, even when there is none.
 */
#include "app/common/md5_hex.h"
#include "app/common/unique_suffix.h"
#include "app/settings/app_path.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using settings::AppPath;
using settings::PlatformFolders;

// The functions returned by folders() capture this, so a Roots object must outlive the AppPath
// that uses them. Just the temporary folder itself exists at first, not "roaming" or "local", so
// the tests can tell whether a path call created something.
struct Roots {
    QTemporaryDir dir;
    QString data() const { return dir.path() + "/roaming"; }
    QString cache() const { return dir.path() + "/local"; }
    PlatformFolders folders(bool withDownloads = false) const
    {
        PlatformFolders folders;
        folders.applicationSupport = [this] { return std::optional<QString>(data()); };
        folders.applicationCache = [this] { return std::optional<QString>(cache()); };
        // withDownloads is captured by value because the parameter is gone when the function is
        // called later.
        folders.downloads = [this, withDownloads] {
            return withDownloads ? std::optional<QString>(dir.path() + "/dl") : std::nullopt;
        };
        return folders;
    }
};

TEST(AppPath, DerivesEveryPathFromTheDataAndCacheFolders)
{
    Roots roots;
    AppPath paths(roots.folders());
    const QString d = roots.data();
    const QString c = roots.cache();
    struct Case {
        const char* name;
        QString actual;
        QString expected;
    };
    const Case cases[] = {
        {"data", paths.dataDirPath(), d},
        {"preferences", paths.preferencesFilePath(), d + "/shared_preferences.json"},
        {"database", paths.databasePath(), d + "/database.sqlite"},
        {"config", paths.configFilePath(), d + "/config.yaml"},
        {"profile", paths.profilePath(42), d + "/profiles/42.yaml"},
        {"providers", paths.providersPath(), d + "/profiles/providers"},
        {"rule provider", paths.ruleProviderPath("abc.mrs"), d + "/providers/rules/abc.mrs"},
        {"scripts", paths.scriptsDir(), d + "/scripts"},
        {"mitm modules", paths.mitmModulesPath(), d + "/mitm/modules"},
        {"mitm resources", paths.mitmResourcesPath(), d + "/mitm/resources"},
        {"update", paths.updateDirPath(), c + "/update"},
        {"downloads fall back to data", paths.downloadDirPath(), d},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected paths are written with forward slashes and converted, since AppPath returns
        // the separators of the platform.
        EXPECT_EQ(c.actual, QDir::toNativeSeparators(c.expected));
    }
    EXPECT_FALSE(QFileInfo::exists(d)) << "paths must not create the data folder";
}

TEST(AppPath, UsesTheDownloadsFolderWhenThereIsOne)
{
    Roots roots;
    AppPath paths(roots.folders(true));
    EXPECT_EQ(paths.downloadDirPath(), QDir::toNativeSeparators(roots.dir.path() + "/dl"));
}

TEST(AppPath, CreatesTheTemporaryFolderOnFirstUse)
{
    Roots roots;
    AppPath paths(roots.folders());
    const QString temp = paths.tempDirPath();
    EXPECT_EQ(temp, QDir::toNativeSeparators(roots.cache() + "/temporary"));
    EXPECT_TRUE(QFileInfo(temp).isDir());
    // The anchors make the pattern cover the whole name: "temp", digits, then eight lower-case
    // letters, with no extension.
    const QString file = QFileInfo(paths.tempFilePath()).fileName();
    EXPECT_TRUE(QRegularExpression("\\Atemp[0-9]+[a-z]{8}\\z").match(file).hasMatch())
        << file.toStdString();
}

TEST(AppPath, AsksThePlatformOnceEvenUnderConcurrentFirstCalls)
{
    Roots roots;
    std::atomic<int> asked = 0;
    PlatformFolders folders = roots.folders();
    folders.applicationSupport = [&] {
        // The counter is atomic because several threads may get here at once. The yield lets
        // another thread run before the answer is returned, which makes a missing guard more
        // likely to show as a second call.
        ++asked;
        std::this_thread::yield();
        return std::optional<QString>(roots.data());
    };
    AppPath paths(folders);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] { (void)paths.databasePath(); });
    // Joining first makes the count final, and locals captured by reference must not go away under
    // a running thread.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(asked.load(), 1);
}

TEST(AppPath, FailsEveryDataPathWithoutAnApplicationSupportFolder)
{
    Roots roots;
    PlatformFolders folders = roots.folders();
    int asked = 0;
    folders.applicationSupport = [&] {
        ++asked;
        return std::optional<QString>();
    };
    AppPath paths(folders);
    // The second round must fail with the same error although the platform is not asked again: the
    // missing folder is remembered too, as the count of 1 below proves.
    for (int i = 0; i < 2; ++i) {
        try {
            (void)paths.profilesPath();
            FAIL() << "expected a failure";
        } catch (const settings::AppPathException& error) {
            EXPECT_STREQ(error.what(), "Unable to get application support directory");
        }
    }
    EXPECT_EQ(asked, 1);
    // The update folder is derived from the cache folder, so it still works when the data folder
    // is missing.
    EXPECT_EQ(paths.updateDirPath(), QDir::toNativeSeparators(roots.cache() + "/update"));
}

TEST(UniqueSuffix, IsDigitsThenEightLowerCaseLettersAndDiffers)
{
    const QRegularExpression form("\\A[0-9]{16,}[a-z]{8}\\z");
    const std::string a = common::uniqueSuffix();
    const std::string b = common::uniqueSuffix();
    EXPECT_TRUE(form.match(QString::fromStdString(a)).hasMatch()) << a;
    // Two calls in direct succession may fall on the same moment, so the letters have to tell them
    // apart when the digits do not.
    EXPECT_NE(a, b);
}

TEST(Md5Hex, DigestsUtf8Bytes)
{
    EXPECT_EQ(common::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(common::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // These two bytes are the UTF-8 form of é. Digesting its single Latin-1 byte E9 would give
    // another result.
    EXPECT_EQ(common::md5Hex("\xC3\xA9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

} // namespace
