/*
 * Starts the built program in a fresh home for each test and checks its start-up, consent,
 * settings, window, links and exit from outside. A test first prepares files in the data folder
 * and variables in the shared environment, then either calls run(), which waits for the exit and
 * fills output and errors, or start(), which leaves an instance running beside the test. What
 * happens inside a running instance is read from files: a picture, the lock or a changed setting
 * marks the point a test waits for before its next move. Most of the order in the tests comes from
 * that, because the program runs at its own pace.
 */
#include "tests/runner/pelaxon_program_fixture.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/private_desktop_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>

namespace {

using PelaxonProgramTest = runner_test::PelaxonProgramFixture;

// The fixture has already removed DISPLAY and WAYLAND_DISPLAY and relies on the offscreen
// platform, so dropping that one variable leaves Qt no screen at all.
TEST_F(PelaxonProgramTest, WithoutADisplayEndsWithOneLineSayingSo)
{
    environment.remove("QT_QPA_PLATFORM");
    EXPECT_EQ(run({}), 1);
    EXPECT_TRUE(errors.contains("display")) << errors.toStdString();
    // errors is a copy of the merged output, so this count covers standard output too: one line in
    // all, not one line per channel.
    EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + "/Pelaxon.lock"));
}

TEST_F(PelaxonProgramTest, ClearingAStaleProxyNeedsNoDisplayOrWindow)
{
    environment.remove("QT_QPA_PLATFORM");
    // The extra word in front checks that the switch is also found when it is not the first
    // argument.
    EXPECT_EQ(run({"first", "--clear-stale-proxy"}), 0) << errors.toStdString();
}

// The saved proxy file serves two purposes. Its disappearance tells that the first instance holds
// the lock; written again, it is the state that the refused second launch must leave byte for byte
// as it was.
TEST_F(PelaxonProgramTest, ClearingAStaleProxyBesideARunningInstanceRefusesAndKeepsItsState)
{
    test_support::PrivateDesktopSettings desktop;
    if (!desktop.isReady())
        GTEST_SKIP() << "dbus-daemon or dconf-service is not installed";
    // Must come before start(), which copies the environment into the process. desktop is declared
    // before first, so it is also destroyed after it.
    desktop.addTo(environment);
    acceptDisclaimer();
    const QString snapshot = dataFolder() + "/proxy/system-proxy-saved.json";
    const QByteArray saved = R"({"org.gnome.system.proxy/mode": "'auto'"})";
    test_support::writeFile(snapshot, saved);
    auto first = start({});
    // The instance puts back what it finds saved once it holds the lock, and only then.
    ASSERT_TRUE(test_support::waitUntil([&] { return !QFileInfo::exists(snapshot); },
                                        std::chrono::seconds(30)));
    test_support::writeFile(snapshot, saved);

    EXPECT_EQ(run({"--clear-stale-proxy"}), 1);
    EXPECT_TRUE(errors.contains("another instance holds the lock")) << errors.toStdString();
    EXPECT_EQ(test_support::readFile(snapshot), saved);
    first->terminate();
    first->waitForFinished(10000);
}

TEST_F(PelaxonProgramTest, AnUnwritableDataFolderEndsAtOnceWithASentenceNamingIt)
{
    // Tests run as root, which writes through permission bits: a file standing where the data
    // folder should be stops root as well.
    test_support::writeFile(dataFolder(), "not a folder");
    // The limit of 5 seconds is part of the test: a program that hangs or retries longer makes
    // run() return -1 instead of 1.
    EXPECT_EQ(run({}, std::chrono::seconds(5)), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains("cannot write to its data folder " + dataFolder().toUtf8()))
        << errors.toStdString();
    EXPECT_FALSE(errors.contains("#1 ")) << "no stack trace on the console";
}

TEST_F(PelaxonProgramTest, DamagedSettingsAreSetAsideAndTheUserIsToldWhere)
{
    // The outer object is valid JSON and only the text inside pelaxon.config is cut off, so the
    // damage shows up at the second parse, not when the file itself is read.
    const nlohmann::json stored = {{"pelaxon.version", 1},
                                   {"pelaxon.upgradeVersion", 4},
                                   {"pelaxon.config", R"({"currentProfileId":7,"davProps":{)"}};
    test_support::writeFile(dataFolder() + "/shared_preferences.json",
                            QByteArray::fromStdString(stored.dump()));
    // With the settings gone the disclaimer counts as not accepted: the start asks again, and
    // is refused.
    environment.insert("PELAXON_SMOKE_INPUT", "wait 欢迎使用\ntap 退出");
    EXPECT_NE(run({}), -1) << output.toStdString();
    const QStringList copies =
        QDir(dataFolder()).entryList({"shared_preferences.json.damaged-*"}, QDir::Files);
    ASSERT_EQ(copies.size(), 1) << output.toStdString();
    // The config is a string inside JSON, so its quotes are stored escaped: the file holds
    // currentProfileId\":7, and the literal needs three backslashes to spell the backslash and the
    // quote.
    EXPECT_TRUE(readFile(dataFolder() + "/" + copies[0]).contains("currentProfileId\\\":7"));
    EXPECT_TRUE(output.contains("damaged settings file was kept as " + dataFolder().toUtf8() + "/" +
                                copies[0].toUtf8()))
        << output.toStdString();
    EXPECT_FALSE(output.contains("davProps")) << "the settings are never quoted into the log";
}

// The shipped panel edition speaks Chinese whatever the settings say.
TEST_F(PelaxonProgramTest,
       AnUnreadablePreferencesFileIsAskedAboutBeforeTheCoreAndSetAsideOnlyIfWanted)
{
    const QString preferences = dataFolder() + "/shared_preferences.json";
    // One row per answer to the same question: 取消 must leave the broken file in place, 确定 must
    // move it aside.
    struct Case {
        const char* answer;
        bool setAside;
    };
    for (const Case row : {Case{"取消", false}, Case{"确定", true}}) {
        SCOPED_TRACE(row.answer);
        // Both rows share one home, so copies from an earlier row are removed first; otherwise the
        // counts below would depend on the order of the rows.
        for (const QString& copy :
             QDir(dataFolder()).entryList({"shared_preferences.json.damaged-*"}, QDir::Files))
            QFile::remove(dataFolder() + "/" + copy);
        test_support::writeFile(preferences, "{not json");
        environment.insert("PELAXON_SMOKE_INPUT", QString("wait 缓存已损坏，是否清空？\ntap ") +
                                                      QString::fromUtf8(row.answer));
        ASSERT_EQ(run({}), 0) << output.toStdString();
        EXPECT_FALSE(output.contains("IPC Ready")) << "the core is never started";
        EXPECT_EQ(coresOfThisRun(), 0);
        const QStringList copies =
            QDir(dataFolder()).entryList({"shared_preferences.json.damaged-*"}, QDir::Files);
        if (row.setAside) {
            ASSERT_EQ(copies.size(), 1) << output.toStdString();
            EXPECT_EQ(readFile(dataFolder() + "/" + copies[0]), "{not json");
            // Passes whether the program wrote new settings or left no file, since readFile()
            // returns an empty array for a file it cannot open.
            EXPECT_NE(readFile(preferences), "{not json");
        } else {
            EXPECT_TRUE(copies.isEmpty());
            EXPECT_EQ(readFile(preferences), "{not json") << "the exit does not save over it";
        }
    }
}

// The stored version 2 is above the 1 that the other tests write. The start must stop there, show
// the error, and leave without starting a core or rewriting the file.
TEST_F(PelaxonProgramTest, AFailedStartShowsTheErrorScreenWhoseExitEndsWithZero)
{
    // Settings of a newer version stop the start inside the window's own start-up steps.
    const QByteArray newer =
        R"({"pelaxon.version":2,"pelaxon.upgradeVersion":4,"pelaxon.config":"{}"})";
    test_support::writeFile(dataFolder() + "/shared_preferences.json", newer);
    // The steps below look for English words, so the locale is fixed rather than taken from the
    // machine running the tests.
    environment.insert("LC_ALL", "en_US.UTF-8");
    environment.insert("PELAXON_SMOKE_INPUT", "wait Startup failed\ntap Exit");
    ASSERT_EQ(run({}), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("start-up failed: Local data version 2 is newer than 1."))
        << output.toStdString();
    EXPECT_EQ(coresOfThisRun(), 0);
    EXPECT_EQ(readFile(dataFolder() + "/shared_preferences.json"), newer)
        << "the newer version's settings are left for it";
}

// The shipped program asks for consent in the panel's welcome dialog. A refusal ends the start
// before any core and records nothing; an acceptance is stored in the settings file, and the
// next start goes straight to the home.
TEST_F(PelaxonProgramTest, AFirstStartAsksInTheWelcomeDialogAndRemembersTheAnswer)
{
    const QString preferences = dataFolder() + "/shared_preferences.json";
    // Reads the accepted version from the settings, which hold the config as JSON text inside JSON
    // and so need two parses. A missing file or broken outer JSON is turned into a discarded value
    // instead of an exception and counts as 0, the same as a config without the entry.
    const auto accepted = [&preferences]() -> int {
        const nlohmann::json stored =
            nlohmann::json::parse(readFile(preferences).toStdString(), nullptr, false);
        if (!stored.is_object() || !stored.contains("pelaxon.config"))
            return 0;
        const nlohmann::json config =
            nlohmann::json::parse(stored["pelaxon.config"].get<std::string>(), nullptr, false);
        return config.value("appSettingProps", nlohmann::json::object())
            .value("acceptedDisclaimerVersion", 0);
    };

    environment.insert("PELAXON_SMOKE_INPUT", "wait 欢迎使用\ntap 退出");
    ASSERT_EQ(run({}), 0) << output.toStdString();
    EXPECT_FALSE(output.contains("IPC Ready")) << output.toStdString();
    EXPECT_EQ(coresOfThisRun(), 0);
    EXPECT_EQ(accepted(), 0);

    // The smoke exit waits for the start to finish, which the dialog holds up until answered.
    environment.insert("PELAXON_SMOKE_EXIT", "1");
    environment.insert("PELAXON_SMOKE_INPUT", "wait 欢迎使用\ntap 同意并开始");
    ASSERT_EQ(run({}), 0) << output.toStdString();
    EXPECT_EQ(accepted(), 1);

    // Without steps nobody would answer a dialog, and run() would give up after its 60 seconds
    // with -1. An exit code of 0 therefore shows that the stored consent was found.
    // PELAXON_SMOKE_EXIT is still set and ends the run.
    environment.remove("PELAXON_SMOKE_INPUT");
    EXPECT_EQ(run({}), 0) << "no dialog holds the second start up: " << output.toStdString();
}

// The shipped panel edition's home is the panel shell, signed out; every row of its Settings
// opens the core client's own page beside the rail, and the rail's 设置 leads back to the list.
TEST_F(PelaxonProgramTest, OpensThePanelShellWhoseSettingsOpenEveryCorePage)
{
    acceptDisclaimer();
    const QString shell = home.filePath("shell.png");
    const QString pages = home.filePath("pages.png");
    // The shell opens on the Home tab, whose banner asks a guest to log in.
    QStringList steps{"wait 点击登录 / 注册", "wait 登录解锁全部功能", "shot " + shell, "tap 设置"};
    // Each pair is the row to tap and a text to wait for on the page it opens. The texts for 请求
    // and 连接 are those of empty lists, which fits a start without any connection.
    const std::pair<const char*, const char*> rows[] = {
        {"请求", "暂无请求"},    {"连接", "暂无连接"},       {"资源", "GEOSITE"},
        {"主题", "主题模式"},    {"备份与恢复", "恢复策略"}, {"通用设置", "启动与后台"},
        {"进阶配置", "附加规则"}};
    // Every round starts and ends at the list. For the first row the steps are: wait 崩溃信息上报, tap
    // 请求, wait 暂无请求, tap 设置. A page that does not open stops the script there, so pages.png is
    // never written and the wait below fails.
    for (const auto& [row, content] : rows)
        steps << "wait 崩溃信息上报" << QString("tap ") + row << QString("wait ") + content
              << "tap 设置";
    // Waits for the list once more, so that the way back from the last row is checked too.
    steps << "wait 崩溃信息上报"
          << "shot " + pages;
    environment.insert("PELAXON_SMOKE_INPUT", steps.join('\n'));
    auto program = start({});
    EXPECT_TRUE(test_support::waitUntil(
        [&] { return QFileInfo::exists(shell) && QFileInfo::exists(pages); },
        std::chrono::seconds(90)));
    // No smoke exit is set here, so the program runs until it is asked to end, and that request
    // must lead to an orderly exit with code 0.
    program->terminate();
    ASSERT_TRUE(program->waitForFinished(30000));
    EXPECT_EQ(program->exitCode(), 0) << program->readAll().toStdString();
}

// The rail's 我的 shows the Mine tab, with the guest card while nobody is signed in.
TEST_F(PelaxonProgramTest, OpensTheMineTabFromTheRailAsAGuest)
{
    acceptDisclaimer();
    const QString mine = home.filePath("mine.png");
    environment.insert("PELAXON_SMOKE_INPUT",
                       "wait 点击登录 / 注册\ntap 我的\nwait 登录后同步专属节点与套餐\nshot " +
                           mine);
    // The picture is the last step, so its existence means the guest card's text was found on the
    // Mine tab.
    auto program = start({});
    EXPECT_TRUE(
        test_support::waitUntil([&] { return QFileInfo::exists(mine); }, std::chrono::seconds(60)));
    program->terminate();
    ASSERT_TRUE(program->waitForFinished(30000));
    EXPECT_EQ(program->exitCode(), 0) << program->readAll().toStdString();
}

// Here the switch carries a value, =1, and the program goes through a whole start, unlike the run
// with the bare switch that needs no display. The lock, the log and the exit line each confirm one
// stage of it.
TEST_F(PelaxonProgramTest, StartsInitialisesAndExitsCleanlyWhenAskedTo)
{
    acceptDisclaimer();
    environment.insert("PELAXON_SMOKE_EXIT", "1");
    EXPECT_EQ(run({"--clear-stale-proxy=1"}), 0) << output.toStdString() << errors.toStdString();
    // The file is still there after the exit, so its existence tells that a start got as far as
    // the lock, not that an instance is running. Tests that wait for it depend on their home being
    // new.
    EXPECT_TRUE(QFileInfo::exists(dataFolder() + "/Pelaxon.lock"));
    EXPECT_TRUE(output.contains("[APP] exit\n")) << "the exit sequence ran to its end";
    EXPECT_EQ(coresOfThisRun(), 0) << "no core outlives the program";
    EXPECT_TRUE(readFile(dataFolder() + "/Pelaxon.log").contains("IPC Ready"))
        << "the log file holds what the console showed";
}

// Whether any pixel of the square around the point differs from the colour: something is drawn
// there.
bool inkAround(const QImage& image, QPoint centre, QRgb background, int half = 6)
{
    // Compares exactly, without tolerance, and includes both ends: the default half of 6 covers 13
    // × 13 pixels. The whole square has to lie inside the image, because QImage::pixel() gives no
    // usable result outside it.
    for (int y = centre.y() - half; y <= centre.y() + half; ++y)
        for (int x = centre.x() - half; x <= centre.x() + half; ++x)
            if (image.pixel(x, y) != background)
                return true;
    return false;
}

TEST_F(PelaxonProgramTest, WritesTheStartFramesPictureBeforeTheSmokeExit)
{
    // Smaller than the fixture's 1920 × 1080 screen, so the window keeps this size and the fixed
    // pixel positions below hold.
    writeSettings({{"windowGeometry", {{"width", 1280}, {"height", 720}}}});
    const QString picture = home.filePath("start-frame.png");
    environment.insert("PELAXON_SMOKE_EXIT", "1");
    environment.insert("PELAXON_SMOKE_SCREENSHOT", picture);
    ASSERT_EQ(run({"--clear-stale-proxy=1"}), 0) << output.toStdString();
    // A format without transparency, so that comparing two pixels compares their colours alone.
    const QImage frame = QImage(picture).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(frame.isNull()) << output.toStdString();
    ASSERT_EQ(frame.size(), QSize(1280, 720));

    // The header bar: one colour over its free middle, top to bottom.
    const QRgb bar = frame.pixel(640, 16);
    for (int y = 0; y < 31; ++y)
        for (int x : {300, 640, 1000})
            EXPECT_EQ(frame.pixel(x, y), bar) << x << "," << y;
    // Four caption buttons at the right: the 32 wide pin, then three 46 wide, each with its
    // symbol in the middle and nothing at its edges.
    for (const int centre : {1280 - 23, 1280 - 69, 1280 - 115, 1280 - 138 - 16})
        EXPECT_TRUE(inkAround(frame, {centre, 16}, bar)) << centre;
    // The borders between the buttons, x = 1234, 1188 and 1142, read near the top where no symbol
    // reaches. Ink there would mean that a button has moved or carries a background.
    for (const int edge : {1280 - 46, 1280 - 92, 1280 - 138})
        EXPECT_EQ(frame.pixel(edge, 3), bar) << edge;
    // The sidebar at the left: its glyphs and the hairline between it and the page, read on a
    // line the home tab's cards leave free next to the rail.
    const QRgb page = frame.pixel(225, 560);
    // The rail's own colour is taken from a free spot further down, and a glyph has to differ from
    // it somewhere between x 14 and 34 and y 100 and 120.
    EXPECT_TRUE(inkAround(frame, {24, 110}, frame.pixel(24, 600), 10));
    bool border = false;
    // Walks right from inside the rail and looks for a change of colour with the page's colour two
    // pixels on. For a hairline one pixel wide, x is the rail, x + 1 the line and x + 2 the page.
    for (int x = 40; x < 230 && !border; ++x)
        border = frame.pixel(x, 560) != frame.pixel(x + 1, 560) && frame.pixel(x + 2, 560) == page;
    EXPECT_TRUE(border) << "a sidebar edge before the page";
}

// A window saved at 1280 × 800 on a 1920 × 1200 screen scaled by two, 960 × 600 logical pixels,
// opens as large as the screen and no larger, its caption buttons on it.
TEST_F(PelaxonProgramTest, OpensASavedWindowLargerThanTheScreenFittedToIt)
{
    // Writes the screen file again over the one the fixture's constructor made, which has to
    // happen before the start.
    useScreen(1920, 1200);
    environment.insert("QT_SCALE_FACTOR", "2");
    // Besides being too large, the window was saved away from the corner: even at 960 × 600, a
    // window kept at 40, 30 would reach past the right and bottom edges.
    writeSettings({{"windowGeometry",
                    {{"width", 1280}, {"height", 800}, {"left", 40}, {"top", 30}, {"scale", 2}}}});
    const QString picture = home.filePath("start-frame.png");
    environment.insert("PELAXON_SMOKE_EXIT", "1");
    environment.insert("PELAXON_SMOKE_SCREENSHOT", picture);
    ASSERT_EQ(run({"--clear-stale-proxy=1"}), 0) << output.toStdString();
    const QImage frame(picture);
    ASSERT_FALSE(frame.isNull()) << output.toStdString();
    EXPECT_EQ(frame.size(), QSize(1920, 1200)) << "in device pixels";
}

// All files get the same content just before the start, so neither content nor age sets them
// apart. The names do: leftovers carry .pelaxon-tmp-, at the end, before an extension such as
// .mrs, or followed by a further suffix.
TEST_F(PelaxonProgramTest, AStartRemovesTheTemporaryFilesAKilledRunLeft)
{
    acceptDisclaimer();
    const QString cache = home.filePath("XDG_CACHE_HOME/Ombrel/Pelaxon");
    const QStringList leftovers{
        dataFolder() + "/shared_preferences.json.pelaxon-tmp-1a",
        dataFolder() + "/config.yaml.pelaxon-tmp-1b",
        dataFolder() + "/profiles/7.yaml.pelaxon-tmp-1c",
        dataFolder() + "/providers/rules/0cc175b9.pelaxon-tmp-1d.mrs",
        dataFolder() + "/scripts/3.js.pelaxon-tmp-1e",
        cache + "/temporary/backup1f/backup.zip.pelaxon-tmp-1f.Xa3b9Q",
    };
    // The finished files beside two of the leftovers, which a clean-up matching too broadly would
    // take as well.
    const QStringList kept{dataFolder() + "/profiles/7.yaml", dataFolder() + "/scripts/3.js"};
    for (const QString& path : leftovers + kept)
        test_support::writeFile(path, "left by a killed run");
    environment.insert("PELAXON_SMOKE_EXIT", "1");
    EXPECT_EQ(run({}), 0) << output.toStdString();
    for (const QString& path : leftovers)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : kept)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

// Consent is given in the dialog and not through acceptDisclaimer(), so the program itself creates
// the folder and the settings file, and the modes checked are its own and not those of the test's
// helper.
TEST_F(PelaxonProgramTest, MakesTheDataFolderAndItsSecretsTheUsersAlone)
{
    environment.insert("PELAXON_SMOKE_INPUT", "wait 欢迎使用\ntap 同意并开始");
    environment.insert("PELAXON_SMOKE_EXIT", "1");
    ASSERT_EQ(run({}), 0) << output.toStdString();
    expectOnlyTheUserReadsTheSecrets();
}

TEST_F(PelaxonProgramTest, NarrowsTheSecretsAnEarlierVersionLeftOpenToOthers)
{
    acceptDisclaimer();
    // The database has to exist before its permissions can be widened. SQLite takes a file of zero
    // bytes as an empty database, so the start can go on with it.
    test_support::writeFile(dataFolder() + "/database.sqlite", "");
    // Mode 644 for the two files; the folder gets the execute bits as well and becomes 755. After
    // the start they must be 600 and 700.
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::ReadOther;
    for (const char* file : {"/shared_preferences.json", "/database.sqlite"})
        ASSERT_TRUE(QFile::setPermissions(dataFolder() + file, open));
    ASSERT_TRUE(QFile::setPermissions(dataFolder(), open | QFileDevice::ExeOwner |
                                                        QFileDevice::ExeGroup |
                                                        QFileDevice::ExeOther));
    environment.insert("PELAXON_SMOKE_EXIT", "1");
    ASSERT_EQ(run({}), 0) << output.toStdString();
    expectOnlyTheUserReadsTheSecrets();
}

TEST_F(PelaxonProgramTest, ASecondLaunchHandsItsLinkToTheFirstAndEnds)
{
    acceptDisclaimer();
    auto first = start({});
    const QString link = "app.pelaxon://install-config?url=https%3A%2F%2Fexample.com%2Fsub";
    ASSERT_TRUE(test_support::waitUntil(
        // The lock is taken after the hand-over socket listens.
        [&] { return QFileInfo::exists(dataFolder() + "/Pelaxon.lock"); },
        std::chrono::seconds(30)));
    // A launch that fails or takes longer than 10 seconds is tried again until one ends with 0.
    // The link may thus arrive more than once, which the search for a single mention allows.
    int second = -1;
    ASSERT_TRUE(test_support::waitUntil(
        [&] {
            second = run({link}, std::chrono::seconds(10));
            return second == 0;
        },
        std::chrono::seconds(30)));
    QByteArray firstOutput;
    EXPECT_TRUE(test_support::waitUntil(
        [&] {
            // Each read empties the process's buffer, and a line may be split over two reads, so
            // the pieces are collected and the search runs over all of them.
            firstOutput += first->readAllStandardOutput();
            return firstOutput.contains("onAppLink: app.pelaxon://install-config");
        },
        std::chrono::seconds(30)))
        << firstOutput.toStdString();
    first->terminate();
    first->waitForFinished(10000);
}

// Takes the way a browser would: gio looks up the handler for the scheme and launches it, and that
// launch has to find the running instance.
TEST_F(PelaxonProgramTest, ALinkTheDesktopOpensReachesTheRunningInstanceWithItsTokenHidden)
{
    const QString gio = QStandardPaths::findExecutable("gio");
    ASSERT_FALSE(gio.isEmpty()) << "scripts/setup.sh installs gio";
    acceptDisclaimer();
    auto first = start({});
    const QString handlers = home.filePath("XDG_CONFIG_HOME/mimeapps.list");
    // gio can only find the handler once the first instance has registered itself in this home's
    // mimeapps.list, so opening the link earlier would fail.
    ASSERT_TRUE(test_support::waitUntil(
        [&] { return readFile(handlers).contains("x-scheme-handler/app.pelaxon="); },
        std::chrono::seconds(30)));
    QProcess open;
    open.setProcessEnvironment(environment);
    open.setProcessChannelMode(QProcess::MergedChannels);
    open.start(gio, {"open", "app.pelaxon://install-config?url=https%3A%2F%2Fexample.com%2Fsub%"
                             "3Ftoken%3Dsecret-7f3a"});
    ASSERT_TRUE(open.waitForFinished(30000));
    // Tells only that gio was content with the launch; whether the link arrived is read from the
    // first instance's output below.
    EXPECT_EQ(open.exitCode(), 0) << open.readAll().toStdString();
    QByteArray firstOutput;
    EXPECT_TRUE(test_support::waitUntil(
        [&] {
            firstOutput += first->readAllStandardOutput();
            return firstOutput.contains(
                "a profile link arrived for https://example.com/sub?token=***");
        },
        std::chrono::seconds(30)))
        << firstOutput.toStdString();
    // Checked after the masked address has appeared, when the link has been handled; before that,
    // a missing token would prove nothing.
    EXPECT_FALSE(firstOutput.contains("secret-7f3a"));
    EXPECT_FALSE(readFile(dataFolder() + "/Pelaxon.log").contains("secret-7f3a"));
    first->terminate();
    first->waitForFinished(10000);
}

// A link asks first: a declined address is never fetched, a confirmed one becomes a profile.
// The second question comes only once the first is answered, so that each tap meets its own.
TEST_F(PelaxonProgramTest, AProfileLinkAsksBeforeItsProfileIsDownloadedAndAdded)
{
    const QByteArray profile = "proxies:\n"
                               "  - {name: hk, type: ss, server: 127.0.0.1, port: 1}\n"
                               "proxy-groups:\n"
                               "  - {name: G, type: select, proxies: [hk]}\n";
    // Atomic because the server's handlers run on threads of their own while the test reads the
    // count. It is declared before the server, so it outlives the handlers that refer to it.
    std::atomic<int> declinedFetches = 0;
    network_test::LocalHttpServer server;
    server.server.Get("/declined", [&](const httplib::Request&, httplib::Response& response) {
        ++declinedFetches;
        response.set_content(profile.toStdString(), "text/yaml");
    });
    server.server.Get("/added", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(profile.toStdString(), "text/yaml");
    });
    server.start();
    const QString declined = QString::fromStdString(server.url("/declined"));
    const QString added = QString::fromStdString(server.url("/added"));
    const QString answered = home.filePath("declined.png");
    acceptDisclaimer();
    // The steps for both questions are fixed before the start. declined.png between them tells the
    // test that the first question has been answered and the second link may be sent.
    environment.insert("PELAXON_SMOKE_INPUT",
                       QStringList{"wait 是否要通过 " + declined + " 创建配置？", "tap 取消",
                                   "shot " + answered, "wait 是否要通过 " + added + " 创建配置？",
                                   "tap 确定"}
                           .join('\n'));
    auto first = start({});
    ASSERT_TRUE(
        test_support::waitUntil([&] { return QFileInfo::exists(dataFolder() + "/Pelaxon.lock"); },
                                std::chrono::seconds(30)));
    const auto hand = [&](const QString& url) {
        const QString link = "app.pelaxon://install-config?url=" + QUrl::toPercentEncoding(url);
        return test_support::waitUntil([&] { return run({link}, std::chrono::seconds(10)) == 0; },
                                       std::chrono::seconds(30));
    };
    ASSERT_TRUE(hand(declined));
    ASSERT_TRUE(test_support::waitUntil([&] { return QFileInfo::exists(answered); },
                                        std::chrono::seconds(60)));
    ASSERT_TRUE(hand(added));
    const auto profileFiles = [&] {
        return QDir(dataFolder() + "/profiles").entryList({"*.yaml"}, QDir::Files);
    };
    EXPECT_TRUE(test_support::waitUntil([&] { return profileFiles().size() == 1; },
                                        std::chrono::seconds(60)))
        << first->readAllStandardOutput().toStdString();
    // The wait above only records a failure and goes on; this stops the test before the first
    // entry of an empty list is read.
    ASSERT_EQ(profileFiles().size(), 1);
    EXPECT_EQ(readFile(dataFolder() + "/profiles/" + profileFiles()[0]), profile);
    // Read last, after the second profile was fetched and stored, which leaves a wrongly started
    // download of the declined address time to show up.
    EXPECT_EQ(declinedFetches, 0);
    first->terminate();
    first->waitForFinished(10000);
}

} // namespace
