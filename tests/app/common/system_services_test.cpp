#include "app/common/common_print.h"
#include "app/common/system/auto_launch.h"
#include "app/common/system/elevated_run.h"
#include "app/common/system/link_manager.h"
#include "app/common/system/mime_apps_list.h"
#include "app/common/system/url_scheme.h"
#include "tests/support/await_task.h"
#include "tests/support/installed_logger.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace common {
namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(ElevatedRun, ChoosesTheWayToGainRights)
{
    using Argv = std::vector<std::string>;
    EXPECT_EQ(elevatedCommand("/opt/h", {"install", "--owner-pid", "7"}, true, "/usr/bin/pkexec"),
              (Argv{"/opt/h", "install", "--owner-pid", "7"}));
    EXPECT_EQ(elevatedCommand("/opt/h", {"install"}, false, "/usr/bin/pkexec"),
              (Argv{"/usr/bin/pkexec", "/opt/h", "install"}));
    EXPECT_EQ(elevatedCommand("/opt/h", {"install"}, false, ""), Argv{});
}

TEST(ElevatedRun, StartsTheProgramWithItsArgumentsAsGiven)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a process running as root";
    QTemporaryDir directory;
    const QString marker = directory.filePath(QStringLiteral("ran; touch injected"));
    EXPECT_TRUE(runElevated("/usr/bin/touch", {marker.toStdString()}, ShowWindow::No));
    EXPECT_TRUE(test_support::waitUntil([&] { return QFile::exists(marker); }));
    EXPECT_FALSE(QFile::exists(directory.filePath(QStringLiteral("injected"))));
}

TEST(UrlScheme, RegistersADesktopEntryThatQuotesTheProgramAsTheSchemesDefault)
{
    QTemporaryDir root;
    const QString config = root.filePath(QStringLiteral("config"));
    QDir().mkpath(config);
    QFile list(config + QStringLiteral("/mimeapps.list"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[Default Applications]\ntext/html=firefox.desktop\n");
    list.close();

    const UrlSchemeRegistration plan{kAppUrlScheme, "/opt/My Apps/$HOME/pelaxon"};
    EXPECT_EQ(plan.commandText(), "\"/opt/My Apps/$HOME/pelaxon\" \"%1\"");
    registerUrlScheme(plan, root.path().toStdString(), config.toStdString());
    registerUrlScheme(plan, root.path().toStdString(), config.toStdString());
    const QString entry =
        readAll(root.filePath(QStringLiteral("applications/app.pelaxon-handler.desktop")));
    EXPECT_TRUE(entry.contains(QStringLiteral("Exec=\"/opt/My Apps/\\$HOME/pelaxon\" %u\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("MimeType=x-scheme-handler/app.pelaxon;\n")));
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("applications")))
                  .entryList(QStringList{QStringLiteral("*.desktop")}, QDir::Files)
                  .size(),
              1);
    EXPECT_EQ(readAll(config + QStringLiteral("/mimeapps.list")),
              QStringLiteral("[Default Applications]\ntext/html=firefox.desktop\n"
                             "x-scheme-handler/app.pelaxon=app.pelaxon-handler.desktop\n"));
    // Where the desktop keeps a cache of handlers, the registration brings it up to date.
    if (QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty())
        return;
    const QString cache = root.filePath(QStringLiteral("applications/mimeinfo.cache"));
    EXPECT_TRUE(test_support::waitUntil([&] {
        return readAll(cache).contains(
            QStringLiteral("x-scheme-handler/app.pelaxon=app.pelaxon-handler.desktop;"));
    })) << readAll(cache).toStdString();
}

// Every start registers again: one that changes nothing leaves the entry and the desktop's
// cache alone, and one that finds the cache without the entry brings it back.
TEST(UrlScheme, AStartThatChangesNothingRewritesNothing)
{
    if (QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty())
        GTEST_SKIP() << "needs update-desktop-database";
    QTemporaryDir root;
    const QString config = root.filePath(QStringLiteral("config"));
    const QString entry = root.filePath(QStringLiteral("applications/app.pelaxon-handler.desktop"));
    const QString cache = root.filePath(QStringLiteral("applications/mimeinfo.cache"));
    const auto inodeOf = [](const QString& path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
    };
    const auto cacheNamesEntry = [&] {
        return test_support::waitUntil([&] {
            return readAll(cache).contains(
                QStringLiteral("x-scheme-handler/app.pelaxon=app.pelaxon-handler.desktop;"));
        });
    };
    const auto registerFor = [&](const std::string& program) {
        registerUrlScheme({kAppUrlScheme, program}, root.path().toStdString(),
                          config.toStdString());
    };

    registerFor("/opt/pelaxon");
    ASSERT_TRUE(cacheNamesEntry());
    const ino_t entryWritten = inodeOf(entry);
    const ino_t cacheWritten = inodeOf(cache);
    registerFor("/opt/pelaxon");
    EXPECT_EQ(inodeOf(entry), entryWritten);
    EXPECT_EQ(inodeOf(cache), cacheWritten);

    ASSERT_TRUE(QFile::remove(cache));
    registerFor("/opt/pelaxon");
    EXPECT_TRUE(cacheNamesEntry());
    EXPECT_EQ(inodeOf(entry), entryWritten);

    registerFor("/usr/bin/pelaxon");
    EXPECT_TRUE(readAll(entry).contains(QStringLiteral("Exec=\"/usr/bin/pelaxon\" %u\n")))
        << readAll(entry).toStdString();
}

TEST(MimeAppsList, MakesTheEntryTheDefaultAndKeepsEveryOtherLine)
{
    const QString type = QStringLiteral("x-scheme-handler/app.pelaxon");
    const QString id = QStringLiteral("app.pelaxon-handler.desktop");
    struct Case {
        const char* name;
        QString list;
        QString expected;
    };
    const Case cases[] = {
        {"no file yet", QString(),
         QStringLiteral("[Default Applications]\n"
                        "x-scheme-handler/app.pelaxon=app.pelaxon-handler.desktop\n")},
        {"another group only, without a final newline",
         QStringLiteral("# mine\n[Added Associations]\ntext/plain=gedit.desktop;"),
         QStringLiteral("# mine\n[Added Associations]\ntext/plain=gedit.desktop;\n\n"
                        "[Default Applications]\n"
                        "x-scheme-handler/app.pelaxon=app.pelaxon-handler.desktop\n")},
        {"added at the end of the group, before the next one",
         QStringLiteral("[Default Applications]\ntext/html=firefox.desktop\n\n"
                        "[Added Associations]\nx-scheme-handler/app.pelaxon=other.desktop;\n"),
         QStringLiteral("[Default Applications]\ntext/html=firefox.desktop\n"
                        "x-scheme-handler/app.pelaxon=app.pelaxon-handler.desktop\n\n"
                        "[Added Associations]\nx-scheme-handler/app.pelaxon=other.desktop;\n")},
        {"an old default replaced in place, a repeated one dropped",
         QStringLiteral("[Default Applications]\nx-scheme-handler/app.pelaxon = old.desktop\n"
                        "text/html=firefox.desktop\nx-scheme-handler/app.pelaxon=older.desktop\n"),
         QStringLiteral("[Default Applications]\n"
                        "x-scheme-handler/app.pelaxon=app.pelaxon-handler.desktop\n"
                        "text/html=firefox.desktop\n")},
        {"a similar type is another type",
         QStringLiteral("[Default Applications]\nx-scheme-handler/app.pelaxonx=a.desktop\n"),
         QStringLiteral("[Default Applications]\nx-scheme-handler/app.pelaxonx=a.desktop\n"
                        "x-scheme-handler/app.pelaxon=app.pelaxon-handler.desktop\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString merged = withDefaultHandler(c.list, type, id);
        EXPECT_EQ(merged, c.expected);
        EXPECT_EQ(withDefaultHandler(merged, type, id), merged) << "a second merge changes nothing";
    }
}

TEST(AutoLaunch, FollowsTheWishAndWritesOnlyOnChange)
{
    QTemporaryDir root;
    AutoLaunch launch("Ombrel", "/opt/pelaxon/Pelaxon", root.path().toStdString());
    const QString entry = root.filePath(QStringLiteral("autostart/Ombrel.desktop"));
    EXPECT_FALSE(launch.isEnabled());
    launch.updateStatus(true);
    EXPECT_TRUE(launch.isEnabled());

    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("# kept\n");
    file.close();
    launch.updateStatus(true);
    EXPECT_TRUE(readAll(entry).contains(QStringLiteral("# kept")));

    EXPECT_FALSE(AutoLaunch("Ombrel", "/elsewhere/Pelaxon", root.path().toStdString()).isEnabled());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("Hidden=true\n");
    file.close();
    EXPECT_FALSE(launch.isEnabled());
    launch.updateStatus(true);
    EXPECT_TRUE(launch.isEnabled());
    launch.updateStatus(false);
    EXPECT_FALSE(launch.isEnabled());
    EXPECT_FALSE(QFile::exists(entry));
}

TEST(LinkManager, InstallsOnlyWebProfilesAndLogsNoQuery)
{
    test_support::InstalledLogger installedLogger;
    std::vector<std::string> lines;
    commonPrint().setSink([&](const models::Log& log) { lines.push_back(log.payload); });
    struct Case {
        const char* name;
        const char* link;
        std::optional<QString> installed;
    };
    const Case cases[] = {
        {"trimmed", "app.pelaxon://install-config?url=%20https://p.example/s?token%3Dt1%20",
         QStringLiteral("https://p.example/s?token=t1")},
        {"http", "app.pelaxon://install-config?url=http://p.example/a",
         QStringLiteral("http://p.example/a")},
        {"no url", "app.pelaxon://install-config", std::nullopt},
        {"blank url", "app.pelaxon://install-config?url=%20%20", std::nullopt},
        {"other host", "app.pelaxon://open?url=https://p.example/a", std::nullopt},
        {"file url", "app.pelaxon://install-config?url=file:///etc/passwd", std::nullopt},
    };
    LinkManager links;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<QString> installed;
        links.initAppLinksListen([&](const QString& url) { installed = url; });
        links.handleLink(QUrl(QString::fromLatin1(c.link)));
        EXPECT_EQ(installed, c.installed);
    }
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("token"), std::string::npos) << line;

    std::optional<QString> afterDestroy;
    links.initAppLinksListen([&](const QString& url) { afterDestroy = url; });
    links.destroy();
    links.handleLink(QUrl(QStringLiteral("app.pelaxon://install-config?url=https://a.example")));
    EXPECT_EQ(afterDestroy, std::nullopt);
    commonPrint().setSink({});
}

} // namespace
} // namespace common
