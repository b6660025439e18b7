/*
 * Drives a SystemAction against recording ports and checks which steps of a close, a save or an
 * exit run, and in what order. The window, tray, proxy queue and process exit share one journal
 * with the core callbacks, so comparing a single vector proves both presence and order. Tasks are
 * started first and the event loop is then run until they are done; a gate holds a step open and a
 * stored exception makes it fail. Time is virtual except in the last pair of tests, where the
 * binary starts itself as a child process and the real exit has to end it.
 */
#include "app/providers/actions/system_action.h"

#include "app/common/common_print.h"
#include "app/plugins/proxy/native/snapshot_proxy_backend.h"
#include "app/providers/actions/proxy_env_command.h"
#include "app/providers/running_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preferences.h"
#include "app/settings/stored_password.h"
#include "tests/app/providers/recording_system_ports.h"
#include "tests/support/await_task.h"
#include "tests/support/installed_logger.h"

#include "reactive/reactive.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace providers {
namespace {

using namespace std::chrono_literals;
using providers_test::Journal;
using test_support::processUntil;

// The parent test names the step that hangs ("core" or "proxy") in the first variable and the
// snapshot file in the second. With the first unset or empty the child test skips itself, so a
// plain run of the whole binary does not wait for a watchdog.
constexpr const char* kChildHang = "PELAXON_EXIT_CHILD_HANG";
constexpr const char* kChildSnapshot = "PELAXON_EXIT_CHILD_SNAPSHOT";

// Everything the action reaches, recorded into one journal, on a virtual clock.
struct SystemActionFixture {
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    explicit SystemActionFixture(reactive::TimerService& clock) : timers(clock)
    {
        // The sink belongs to the shared printer, not to this fixture, so a fixture built while
        // another is alive takes over the logging. FailedStepsNeverStopTheExit depends on this
        // when it reads the logs of its inner fixture.
        common::commonPrint().setSink([this](const models::Log& log) { logs.push_back(log); });
    }
    // The sink captures this; left in place it would push later messages into a destroyed vector.
    ~SystemActionFixture() { common::commonPrint().setSink({}); }

    // Gives the level of the first message that starts with the prefix, or nullopt when there is
    // none. It is a prefix match: "exit" finds "[APP] exit" and would also find "[APP] exiting".
    // Later matches are not looked at, so a test interested in a new message clears logs
    // beforehand.
    [[nodiscard]] std::optional<models::LogLevel> loggedAt(const std::string& prefix) const
    {
        for (const models::Log& log : logs)
            if (log.payload.starts_with("[APP] " + prefix))
                return log.logLevel;
        return std::nullopt;
    }
    // Tests existence, not content or age: once a save has happened this stays true until the file
    // is removed.
    [[nodiscard]] bool settingsWritten() const { return QFileInfo::exists(preferencesPath()); }
    [[nodiscard]] QString preferencesPath() const { return dir.filePath("preferences.json"); }

    reactive::TimerService& timers;
    // Has to stand before store, whose initialiser calls preferencesPath() and so reads dir.
    // Members are destroyed in reverse order, which also keeps the folder until the store is gone.
    QTemporaryDir dir;
    settings::AtomicFilePreferencesStore store{preferencesPath()};
    settings::Preferences preferences{store};
    std::vector<models::Log> logs;
    // Declared ahead of the recorders that are built on it. The clipboard does not get it and is
    // checked through its own texts instead.
    Journal journal;
    providers_test::RecordingTray tray{journal};
    providers_test::RecordingWindow window{journal};
    providers_test::RecordingProxyQueue proxyQueue{journal};
    providers_test::RecordingClipboard clipboard;
    providers_test::RecordingProcessExit processExit{journal};
    // Scripts the core close: an emplaced gate keeps act() waiting until the gate is completed,
    // and a stored failure comes out of it as an exception.
    providers_test::FakeBehaviour coreClosing;
    // Counts closes that were begun, not ones that finished, so a test can wait for 1 to know that
    // the exit has arrived at a held core close.
    int coreCloses = 0;
    // The tray state is pinned to a default value, which leaves the traffic sample as the thing
    // that varies in the tray test. The container runs on the same clock as the test, so advancing
    // that clock drives its timers too.
    reactive::Container container{{trayStateProvider.overrideWithValue(models::TrayState{})},
                                  timers};
};

class SystemActionTest : public ::testing::Test, protected SystemActionFixture {
protected:
    SystemActionTest() : SystemActionFixture(virtualTimers) {}

    // Runs a task to its end and hands back the pending object instead of the result. A failure is
    // therefore not thrown here: the caller looks at error, or calls get() to have it rethrown.
    template <typename T>
    auto finished(QCoro::Task<T> task)
    {
        auto pending = test_support::start(std::move(task));
        processUntil([&] { return pending->done; });
        return pending;
    }

    reactive::VirtualTimerService virtualTimers;
    SystemAction action{container,
                        SystemActionPorts{preferences, settings::storedPasswordForm(), window,
                                          clipboard, processExit, &tray, &proxyQueue,
                                          [this]() -> QCoro::Task<void> {
                                              // Count and journal entry come before the await, so
                                              // a close that hangs or throws is recorded as well.
                                              // "core closed" in a journal means that the step was
                                              // reached.
                                              ++coreCloses;
                                              journal.push_back("core closed");
                                              co_await coreClosing.act();
                                          },
                                          [] { return std::string("192.168.1.7"); },
                                          [this] { journal.push_back("core end expected"); }}};
};

TEST(ProxyEnvCommand, SetsTheVariableInEitherShell)
{
    // The text is meant to be pasted into a shell, so it is compared to the letter: PowerShell
    // assigns to $env: and needs the value in quotes, while the POSIX form exports it bare.
    EXPECT_EQ(proxyEnvCommand(CommandShell::PowerShell, 7890),
              "$env:all_proxy=\"http://127.0.0.1:7890\"");
    EXPECT_EQ(proxyEnvCommand(CommandShell::Posix, 7890), "export all_proxy=http://127.0.0.1:7890");
}

TEST_F(SystemActionTest, SwitchesFlipOneSettingEachAndTheCopyUsesTheMixedPort)
{
    std::vector<bool> proxyChanges;
    const auto following = container.listen(
        networkSettingProvider, [&](const models::NetworkProps*, const models::NetworkProps& next) {
            proxyChanges.push_back(next.systemProxy);
        });
    const models::PatchQueltConfig overlay = container.read(patchQueltConfigProvider);
    const bool proxyBefore = container.read(networkSettingProvider).systemProxy;

    action.updateSystemProxy();
    action.updateSystemProxy();
    action.updateTun();
    action.updateAutoLaunch();
    container.notifier(patchQueltConfigProvider)
        ->updatePatchQueltConfig([](const models::PatchQueltConfig& current) {
            models::PatchQueltConfig changed = current;
            changed.mixedPort = 7890;
            return changed;
        });
    action.copyProxyEnv();

    // Two flips must give exactly two notifications, the opposite value and then the first one
    // again: {true, false} if the proxy was off. A third entry would mean that the tun switch,
    // auto launch or the port change also touched the network settings.
    EXPECT_EQ(proxyChanges, (std::vector{!proxyBefore, proxyBefore}));
    // The expectation starts from the configuration read before the switches and is compared as a
    // whole, so a change to any field other than tun.enable and mixedPort fails too.
    models::PatchQueltConfig expected = overlay;
    expected.tun.enable = !overlay.tun.enable;
    expected.mixedPort = 7890;
    EXPECT_EQ(container.read(patchQueltConfigProvider), expected);
    EXPECT_TRUE(container.read(appSettingProvider).autoLaunch);
    // The port was set after the switches and just before the copy, so 7890 here shows that it is
    // read when the copy is made.
    EXPECT_EQ(clipboard.texts, std::vector{proxyEnvCommand(kPlatformShell, 7890)});
}

TEST_F(SystemActionTest, TheTrayGetsTheLatestSampleOrZero)
{
    // No sample exists yet; the tray must still get an update, with zero traffic. get() makes a
    // failed update fail the test.
    finished(action.updateTray())->get();
    container.notifier(trafficsProvider)->add(models::Traffic{1, 2});
    container.notifier(trafficsProvider)->add(models::Traffic{3, 4});
    finished(action.updateTray());

    ASSERT_EQ(tray.updates.size(), 2u);
    EXPECT_EQ(tray.updates[0].second, models::Traffic{});
    // The second update carries the last sample, {3, 4}, and not the sum {4, 6} of both.
    EXPECT_EQ(tray.updates[1].second, (models::Traffic{3, 4}));
}

TEST_F(SystemActionTest, TheLocalAddressIsBlankFor300Milliseconds)
{
    // Starts from a known address, so that the empty value read next proves it was cleared and not
    // merely unset.
    container.notifier(localIpProvider)->setState("10.0.0.2");
    auto updating = test_support::start(action.updateLocalIp());
    EXPECT_EQ(container.read(localIpProvider), std::nullopt);
    virtualTimers.advance(299ms);
    EXPECT_EQ(container.read(localIpProvider), std::nullopt);
    // 299 ms + 1 ms reaches the 300 ms limit exactly; the check before this line fails if the
    // delay is shorter, the wait after it if the delay is longer.
    virtualTimers.advance(1ms);
    // Advancing the clock fires the timer, but the resumed task may need turns of the event loop
    // before it stores the address.
    processUntil([&] { return updating->done; });
    EXPECT_EQ(container.read(localIpProvider), "192.168.1.7");
}

TEST_F(SystemActionTest, CloseEndsTheProgramOnlyFromTheWindowWithoutMinimising)
{
    struct Case {
        const char* name;
        bool minimizeOnExit;
        AllowExit allowExit;
        bool trayShown;
        Journal expected;
    };
    // Both outcomes capture the geometry while the window is still in place. With a tray icon the
    // window can be hidden, because the icon brings it back; without one it is minimised instead.
    const Journal hides{"geometry captured", "window hidden"};
    const Journal minimizes{"geometry captured", "window minimized"};
    const Case cases[] = {
        {"hot key, minimising", true, AllowExit::No, true, hides},
        {"hot key, not minimising", false, AllowExit::No, true, hides},
        {"window button, minimising", true, AllowExit::Yes, true, hides},
        {"hot key, no tray icon", false, AllowExit::No, false, minimizes},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The recorders live as long as the test, so entries of the previous row would otherwise
        // count against this one.
        journal.clear();
        tray.shown = row.trayShown;
        container.notifier(appSettingProvider)->update([&](models::AppSettingProps props) {
            props.minimizeOnExit = row.minimizeOnExit;
            return props;
        });
        finished(action.handleClose(row.allowExit));
        EXPECT_EQ(journal, row.expected);
        EXPECT_TRUE(settingsWritten());
    }

    // The one combination that exits runs last and outside the table: an action performs its exit
    // once, and close events that come during it save nothing, so no further row could follow on
    // the same action.
    journal.clear();
    tray.shown = true;
    container.notifier(appSettingProvider)->update([](models::AppSettingProps props) {
        props.minimizeOnExit = false;
        return props;
    });
    finished(action.handleClose(AllowExit::Yes));
    // The end of the core is announced before any step, so that its going away is expected. The
    // geometry is captured while there is still a window, and the process exit comes last because
    // nothing can run after it.
    EXPECT_EQ(journal,
              (Journal{"core end expected", "geometry captured", "tray hidden",
                       "system proxy stopped", "window closed", "core closed", "process exit 0"}));
}

// A desktop without a notification area: a minimised window offers no exit of its own.
TEST_F(SystemActionTest, WithoutATrayIconTheWindowButtonEndsTheProgramEvenWhenMinimising)
{
    // Compared with the row "window button, minimising" just the tray icon is missing, and that
    // turns hiding into the full exit.
    tray.shown = false;
    container.notifier(appSettingProvider)->update([](models::AppSettingProps props) {
        props.minimizeOnExit = true;
        return props;
    });
    finished(action.handleClose(AllowExit::Yes));
    EXPECT_EQ(journal,
              (Journal{"core end expected", "geometry captured", "tray hidden",
                       "system proxy stopped", "window closed", "core closed", "process exit 0"}));
    EXPECT_TRUE(settingsWritten());
}

TEST_F(SystemActionTest, ASaveStoresTheCapturedGeometryAndOnlyLogsFailures)
{
    window.geometry = models::WindowProps{800, 600, 10, 20, 1};
    finished(action.savePreferencesNow());
    EXPECT_EQ(container.read(windowSettingProvider), window.geometry);
    const auto stored = container.read(windowSettingProvider);
    QFile file(preferencesPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The window settings sit as JSON text inside a JSON string, so their quotes are escaped in
    // the file; the searched bytes are \"width\":800 with the backslashes. Finding the new width
    // shows that the capture came before the write.
    EXPECT_TRUE(file.readAll().contains("\\\"width\\\":800")) << "saved after the capture";

    window.capturing.failure = std::make_exception_ptr(std::runtime_error("no window"));
    // The first save left a file behind; without removing it, its existence would say nothing
    // about the second save.
    QFile::remove(preferencesPath());
    finished(action.savePreferencesNow());
    EXPECT_EQ(loggedAt("Window geometry capture failed: "), models::LogLevel::Warning);
    EXPECT_TRUE(settingsWritten()) << "the settings are saved all the same";
    // A failed capture keeps the geometry of the last good one instead of resetting it.
    EXPECT_EQ(container.read(windowSettingProvider), stored);
}

TEST_F(SystemActionTest, TheExitRunsOnceInOrderAndCloseEventsDuringItSaveNothing)
{
    // Holds the exit at the core close, so that the close event and the save below fall into a
    // running exit.
    coreClosing.gate.emplace();
    auto first = test_support::start(action.requestExit(SaveSettings::No));
    // The second request joins the running exit, and its SaveSettings::Yes comes too late: the
    // journal has no "geometry captured" and no settings file appears.
    auto second = test_support::start(action.requestExit(SaveSettings::Yes));
    processUntil([&] { return coreCloses == 1; });
    // Has to finish while the gate is still shut; a close event that waited for the exit would
    // block here.
    finished(action.handleClose(AllowExit::Yes));
    finished(action.savePreferencesNow());
    coreClosing.gate->complete();
    processUntil([&] { return first->done && second->done; });

    EXPECT_NO_THROW(first->get());
    EXPECT_NO_THROW(second->get());
    EXPECT_EQ(journal, (Journal{"core end expected", "tray hidden", "system proxy stopped",
                                "window closed", "core closed", "process exit 0"}));
    EXPECT_FALSE(settingsWritten()) << "asked without saving, and close events save nothing";
    EXPECT_TRUE(loggedAt("exit"));
    EXPECT_EQ(processExit.codes, std::vector{0});
}

TEST_F(SystemActionTest, FailedStepsNeverStopTheExit)
{
    // One row per failing step. passedOn tells whether the exit's task ends with the error,
    // exitLogged whether the final "exit" message is written. A tray failure is logged and
    // swallowed, the other three reach the caller, and just the failed core close suppresses the
    // message. A null logged skips the check of the error text.
    struct Case {
        const char* name;
        providers_test::FakeBehaviour* failing;
        const char* logged;
        bool passedOn;
        bool exitLogged;
    };
    const Case cases[] = {
        {"tray", &tray.hiding, "Tray shutdown failed: ", false, true},
        {"core close", &coreClosing, nullptr, true, false},
        {"window close", &window.closing, nullptr, true, true},
        {"proxy stop", &proxyQueue.stopping, nullptr, true, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // An exit runs once per action, so each row gets its own action, container and settings
        // file. The tray, window, queue and exit recorders remain those of the outer fixture,
        // which is where failing points.
        SystemActionFixture fresh(virtualTimers);
        row.failing->failure = std::make_exception_ptr(std::runtime_error("broken"));
        // The callback that announces the core's end is left out here, so these journals begin
        // with "geometry captured". That also shows that the exit works without it.
        SystemAction exiting{fresh.container,
                             SystemActionPorts{fresh.preferences, settings::storedPasswordForm(),
                                               window, clipboard, processExit, &tray, &proxyQueue,
                                               [this]() -> QCoro::Task<void> {
                                                   journal.push_back("core closed");
                                                   co_await coreClosing.act();
                                               }}};
        journal.clear();
        fresh.logs.clear();

        // Without an argument the exit saves the settings, hence the captured geometry and the
        // written file expected for each row.
        const auto outcome = finished(exiting.requestExit());

        EXPECT_EQ(outcome->error != nullptr, row.passedOn);
        EXPECT_EQ(journal, (Journal{"geometry captured", "tray hidden", "system proxy stopped",
                                    "window closed", "core closed", "process exit 0"}));
        if (row.logged) {
            EXPECT_EQ(fresh.loggedAt(row.logged), models::LogLevel::Error);
        }
        EXPECT_EQ(fresh.loggedAt("exit").has_value(), row.exitLogged);
        EXPECT_TRUE(fresh.settingsWritten());
        // The fakes are shared by the rows; a failure left in place would also break the next
        // exit.
        row.failing->failure = nullptr;
    }
}

TEST_F(SystemActionTest, TheWatchdogEndsAHungExitAtThreeSecondsOnce)
{
    coreClosing.gate.emplace();
    auto exiting = test_support::start(action.requestExit());
    processUntil([&] { return coreCloses == 1; });
    virtualTimers.advance(2999ms);
    EXPECT_TRUE(processExit.codes.empty());
    // 2999 ms + 1 ms is the watchdog's limit of three seconds, and the check above shows that it
    // does not fire earlier.
    virtualTimers.advance(1ms);
    processUntil([&] { return !processExit.codes.empty(); });

    // The recorded exit returns, unlike a real one, so the held sequence can still run to its end.
    // It must then find that the process exit was already requested.
    coreClosing.gate->complete();
    processUntil([&] { return exiting->done; });
    EXPECT_EQ(processExit.codes, std::vector{0}) << "the sequence's own end does not exit again";
}

// Keeps the settings it replaced, and hangs when asked to put them back.
class HangingRestoreBackend final : public plugins::SnapshotProxyBackend {
public:
    explicit HangingRestoreBackend(QString snapshotPath)
        : SnapshotProxyBackend(std::move(snapshotPath))
    {}

private:
    // Made-up earlier settings for enable() to keep, so the desktop's real ones are not read.
    QCoro::Task<plugins::ProxySnapshotFile::Values> current() override
    {
        co_return plugins::ProxySnapshotFile::Values{{"mode", "'none'"}};
    }
    // Returns at once without changing the proxy of the machine that runs the test.
    QCoro::Task<std::optional<QString>> pointAtCore(plugins::ProxySnapshotFile::Values, int,
                                                    QStringList) override
    {
        co_return std::nullopt;
    }
    // The await does not end, because nothing completes m_never; disable() therefore stays pending
    // and so does the stop built on it.
    QCoro::Task<std::optional<QString>> writeBack(plugins::ProxySnapshotFile::Values) override
    {
        co_await m_never.future();
        co_return std::nullopt;
    }
    reactive::SharedCompleter<void> m_never;
};

// Passes stop() straight on to the backend's disable(), so a write-back that hangs makes the stop
// hang. It holds a reference: the backend must outlive the queue.
class BackendQueue final : public SystemProxyQueuePort {
public:
    explicit BackendQueue(plugins::SystemProxyBackend& backend) : m_backend(backend) {}
    QCoro::Task<void> stop() override { return m_backend.disable(); }

private:
    plugins::SystemProxyBackend& m_backend;
};

// Run by ExitChildTest as its own child: an exit whose core close or proxy stop never ends,
// on the real clock and the real process exit.
TEST(ExitChild, HangsUntilTheWatchdog)
{
    const QByteArray hang = qgetenv(kChildHang);
    if (hang.isEmpty())
        GTEST_SKIP() << "runs only as the child of ExitChildTest";
    struct Child : SystemActionFixture {
        Child() : SystemActionFixture(reactive::TimerService::system()) {}
    } child;
    HangingRestoreBackend backend(QString::fromLocal8Bit(qgetenv(kChildSnapshot)));
    // Has to be finished before the exit begins, so that the snapshot exists when the parent looks
    // for it afterwards.
    test_support::resultOf(backend.enable(7890, {}));
    BackendQueue queue(backend);
    TerminatingProcessExit realExit;
    if (hang == "core")
        child.coreClosing.gate.emplace();
    // There is no tray, and the queue is handed over just for "proxy". In the "core" run the shut
    // gate is thus the sole hang, and the snapshot stays because nothing asks the backend to
    // restore it.
    SystemAction action{
        child.container,
        SystemActionPorts{child.preferences, settings::storedPasswordForm(), child.window,
                          child.clipboard, realExit, nullptr, hang == "proxy" ? &queue : nullptr,
                          [&child]() -> QCoro::Task<void> { co_await child.coreClosing.act(); }}};
    auto exiting = test_support::start(action.requestExit());
    // The condition is never true, so this does nothing but run the event loop for up to 10 s. The
    // watchdog should end the process after 3 s, and the failure below is reached only if it does
    // not.
    test_support::waitUntil([] { return false; }, 10s);
    ADD_FAILURE() << "still running";
}

TEST(ExitChildTest, AHungStepEndsTheProcessAtThreeSecondsAndKeepsTheProxySnapshot)
{
    const QString binary = QCoreApplication::applicationFilePath();
    for (const char* hang : {"core", "proxy"}) {
        SCOPED_TRACE(hang);
        QTemporaryDir dir;
        const QString snapshot = dir.filePath("proxy-snapshot.json");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kChildHang, hang);
        environment.insert(kChildSnapshot, snapshot);
        child.setProcessEnvironment(environment);
        // Log lines and test output arrive in one stream, so the single readAll() below sees both.
        child.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer elapsed;
        elapsed.start();
        // The filter limits the child to the hanging test; unfiltered, it would run this test
        // again and start further children.
        child.start(binary, {"--gtest_filter=ExitChild.HangsUntilTheWatchdog"});
        // Longer than the child's own 10 s limit, so a watchdog that does not fire shows up as
        // "still running" in the output and not as a bare timeout here.
        ASSERT_TRUE(child.waitForFinished(15000));
        const qint64 took = elapsed.elapsed();
        const QByteArray output = child.readAll();

        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        // Qt lets a timer of seconds fire up to 5 % early.
        EXPECT_GE(took, 2850);
        // Leaves about three seconds for starting the process, yet stays well below the 10 s after
        // which the child gives up by itself.
        EXPECT_LT(took, 6000) << output.toStdString();
        EXPECT_FALSE(output.contains("still running"));
        // The newline ties the search to the complete message, so a longer one that begins with
        // "exit" does not match.
        EXPECT_FALSE(output.contains("[APP] exit\n")) << "the core close never finished";
        EXPECT_TRUE(QFileInfo::exists(snapshot)) << "left for the next start to restore";
    }
}

} // namespace
} // namespace providers
