#include "app/xboard/config/build_values.h"
#include "tests/runner/local_panel_program.h"
#include "tests/runner/pelaxon_program_fixture.h"
#include "tests/support/private_desktop_settings.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/file.h>

#include <iostream>
#include <map>

namespace {

using namespace std::chrono_literals;

// Every desktop setting the program changes when it points the desktop at its core.
const std::pair<const char*, const char*> kProxyKeys[] = {
    {"org.gnome.system.proxy", "mode"},
    {"org.gnome.system.proxy", "autoconfig-url"},
    {"org.gnome.system.proxy", "ignore-hosts"},
    {"org.gnome.system.proxy.http", "host"},
    {"org.gnome.system.proxy.http", "port"},
    {"org.gnome.system.proxy.http", "use-authentication"},
    {"org.gnome.system.proxy.https", "host"},
    {"org.gnome.system.proxy.https", "port"},
    {"org.gnome.system.proxy.ftp", "host"},
    {"org.gnome.system.proxy.ftp", "port"},
    {"org.gnome.system.proxy.socks", "host"},
    {"org.gnome.system.proxy.socks", "port"},
};

enum class Ending { Killed, Terminated, DisplayLost };
enum class Recovery { NextStart, ClearStaleProxy };

// A virtual X server for one run, so that the program's display connection can be cut.
class VirtualDisplay final {
public:
    VirtualDisplay()
    {
        const QString server = QStandardPaths::findExecutable("Xvfb");
        if (server.isEmpty())
            return;
        m_server.start(server,
                       {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x800x24"});
        QByteArray line;
        while (!line.contains('\n') && m_server.waitForReadyRead(30000))
            line += m_server.readAllStandardOutput();
        if (!line.trimmed().isEmpty())
            m_name = ":" + QString::fromLatin1(line.trimmed());
    }
    ~VirtualDisplay() { cut(); }

    [[nodiscard]] const QString& name() const { return m_name; }
    void cut()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.kill();
        m_server.waitForFinished(10000);
    }

private:
    QProcess m_server;
    QString m_name;
};

// The program with the desktop's proxy settings in a dconf of its own, the user's own proxy
// set there, and the settings asking to start the core, with the system proxy, at launch. The
// panel edition connects only for a signed-in user, so there the user signs in at the local
// panel once before the runs; every later start restores that session.
class SystemProxyProgramTest : public runner_test::PelaxonProgramFixture {
protected:
    void SetUp() override
    {
        if (!desktop.isReady())
            GTEST_SKIP() << "dbus-daemon or dconf-service is not installed";
        desktop.addTo(environment);
        set("org.gnome.system.proxy", "mode", "'auto'");
        set("org.gnome.system.proxy", "autoconfig-url", "'http://wpad.lan/it\\'s.pac'");
        set("org.gnome.system.proxy", "ignore-hosts", "['intranet.lan']");
        set("org.gnome.system.proxy.http", "host", "'corp-proxy'");
        set("org.gnome.system.proxy.http", "port", "3128");
        userOwn = proxySettings();
        mixedPort = runner_test::portForTheCore();
        ASSERT_NE(mixedPort, 0);
        runner_test::pointAtLocalPanel(environment.value("XDG_CONFIG_HOME"), panel, key);
        signIn();
    }

    void signIn()
    {
        writeSettings({{"patchQueltConfig", {{"mixed-port", mixedPort}}}});
        // The core client connects without an account.
        if (!xbpanel::build::kPanelEnabled)
            return;
        const QString signedIn = home.filePath("signed-in.png");
        environment.insert("PELAXON_SMOKE_INPUT",
                           (runner_test::signInSteps() << "shot " + signedIn).join('\n'));
        auto process = start({});
        environment.remove("PELAXON_SMOKE_INPUT");
        QByteArray seen;
        const bool signedInShown = test_support::waitUntil(
            [&] {
                seen += process->readAllStandardOutput();
                return QFileInfo::exists(signedIn);
            },
            90s);
        process->terminate();
        if (!process->waitForFinished(30000)) {
            process->kill();
            process->waitForFinished();
        }
        ASSERT_TRUE(signedInShown) << seen.toStdString();
        ASSERT_EQ(proxySettings(), userOwn);
    }

    void writeAutoRun(bool autoRun)
    {
        updateSettings({{"appSettingProps", {{"autoRun", autoRun}}},
                        {"patchQueltConfig", {{"mixed-port", mixedPort}}}});
    }

    QString gsettings(const QStringList& arguments)
    {
        QProcess tool;
        tool.setProcessEnvironment(desktop.withBus());
        tool.start("gsettings", arguments);
        EXPECT_TRUE(tool.waitForFinished(10000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }
    void set(const char* schema, const char* key, const char* value)
    {
        gsettings({"set", schema, key, value});
    }
    std::map<std::string, std::string> proxySettings()
    {
        std::map<std::string, std::string> all;
        for (const auto& [schema, key] : kProxyKeys)
            all[std::string(schema) + "/" + key] = gsettings({"get", schema, key}).toStdString();
        return all;
    }
    bool pointsAtTheCore()
    {
        return gsettings({"get", "org.gnome.system.proxy", "mode"}) == "'manual'" &&
               gsettings({"get", "org.gnome.system.proxy.http", "port"}) ==
                   QString::number(mixedPort);
    }

    // Starts the program, waits until the desktop points at its core, and ends it so.
    void runAndEnd(Ending ending)
    {
        std::optional<VirtualDisplay> display;
        QProcessEnvironment offscreen = environment;
        if (ending == Ending::DisplayLost) {
            display.emplace();
            ASSERT_FALSE(display->name().isEmpty()) << "Xvfb did not start";
            environment.insert("DISPLAY", display->name());
            environment.insert("QT_QPA_PLATFORM", "xcb");
        }
        writeAutoRun(true);
        auto process = start({});
        environment = offscreen;
        QByteArray seen;
        ASSERT_TRUE(test_support::waitUntil(
            [&] {
                seen += process->readAllStandardOutput();
                return pointsAtTheCore();
            },
            30s))
            << seen.toStdString();
        if (ending == Ending::Killed)
            process->kill();
        else if (ending == Ending::Terminated)
            process->terminate();
        else
            display->cut();
        ASSERT_TRUE(process->waitForFinished(30000));
        output = seen + process->readAllStandardOutput();
        exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -2;
        // A program killed outright may leave a child it forked a moment before, which holds a
        // copy of the instance lock until it executes its own program. A user's next start or
        // clearing comes after that; without waiting, it would find the lock held.
        if (ending == Ending::Killed) {
            ASSERT_TRUE(test_support::waitUntil([&] { return isLockFree(); }, 30s));
        }
    }

    [[nodiscard]] bool isLockFree() const
    {
        QFile lock(dataFolder() + "/Pelaxon.lock");
        if (!lock.open(QIODevice::ReadOnly))
            return true;
        return ::flock(lock.handle(), LOCK_EX | LOCK_NB) == 0;
    }

    // Puts the desktop back as a user would after an ending: the next start, or the clearing.
    void recover(Recovery recovery)
    {
        if (recovery == Recovery::ClearStaleProxy) {
            EXPECT_EQ(run({"--clear-stale-proxy"}), 0) << errors.toStdString();
            return;
        }
        writeAutoRun(false);
        auto next = start({});
        EXPECT_TRUE(test_support::waitUntil(
            [&] { return !QFileInfo::exists(dataFolder() + "/proxy/system-proxy-saved.json"); },
            30s));
        next->terminate();
        EXPECT_TRUE(next->waitForFinished(30000));
    }

    const xboard::testing::LocalPanel::Key key = runner_test::localPanelKey();
    xboard::testing::LocalPanel panel{key};
    test_support::PrivateDesktopSettings desktop;
    std::map<std::string, std::string> userOwn;
    int mixedPort = 0;
    int exitCode = -1;
};

TEST_F(SystemProxyProgramTest, ATerminatedProgramRunsItsWholeExitAndPutsTheProxyBack)
{
    runAndEnd(Ending::Terminated);
    EXPECT_EQ(exitCode, 0) << output.toStdString();
    EXPECT_EQ(proxySettings(), userOwn) << output.toStdString();
    EXPECT_TRUE(output.contains("[APP] exit\n")) << output.toStdString();
}

TEST_F(SystemProxyProgramTest, ALostDisplayPutsTheProxyBackAsTheProgramEnds)
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    runAndEnd(Ending::DisplayLost);
    EXPECT_EQ(proxySettings(), userOwn) << output.toStdString();
}

// The exit sequence gives up on a step after a few seconds and ends the process at once; a
// loaded desktop bus can hold the restore past that. The settings tool here hangs on the
// restore's first write, once, so only the ending's own restore can put the proxy back.
TEST_F(SystemProxyProgramTest, ARestoreThatOutlastsTheExitSequenceIsFinishedAsTheProcessEnds)
{
    const QString tool = QStandardPaths::findExecutable("gsettings");
    ASSERT_FALSE(tool.isEmpty());
    const QString hang = home.filePath("hang-once");
    test_support::writeFile(hang, {});
    const QString bin = home.filePath("bin");
    QDir().mkpath(bin);
    const QString script = QStringLiteral(R"(#!/bin/sh
if [ "$1 $2 $3 $4" = "set org.gnome.system.proxy mode 'auto'" ] && mv '%1' '%1.met' 2>/dev/null; then
  exec sleep 600
fi
exec '%2' "$@"
)");
    test_support::writeFile(bin + "/gsettings", script.arg(hang, tool).toUtf8());
    QFile::setPermissions(bin + "/gsettings", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    environment.insert("PATH", bin + ":" + environment.value("PATH"));

    runAndEnd(Ending::Terminated);
    EXPECT_TRUE(QFileInfo::exists(hang + ".met")) << "the restore never met the hanging tool";
    EXPECT_EQ(proxySettings(), userOwn) << output.toStdString();
}

// Twenty rounds of every ending and both recoveries: the user's own settings come back each
// time, and an ending the program sees puts them back before the next run.
TEST_F(SystemProxyProgramTest, TheUsersOwnProxyComesBackAfterEveryEnding)
{
    const bool withDisplay = !QStandardPaths::findExecutable("Xvfb").isEmpty();
    constexpr int kRounds = 20;
    int restored = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto ending = Ending(round % (withDisplay ? 3 : 2));
        const auto recovery = Recovery(round / 3 % 2);
        SCOPED_TRACE(round);
        runAndEnd(ending);
        if (ending != Ending::Killed) {
            EXPECT_EQ(proxySettings(), userOwn) << "put back as it ended";
        }
        recover(recovery);
        const bool same = proxySettings() == userOwn;
        EXPECT_TRUE(same) << output.toStdString();
        restored += same ? 1 : 0;
    }
    std::cout << "the user's own proxy came back in " << restored << " of " << kRounds
              << " rounds\n";
    EXPECT_EQ(restored, kRounds);
}

} // namespace
