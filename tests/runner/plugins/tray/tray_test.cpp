/*
 * Runs the application's tray code against a native side that records instead of drawing. A state
 * given to AppTray becomes a menu and icon, passes through Tray and the "tray" channel in a
 * ChannelRegistry to the TrayPlugin, and ends in the surface, where the tests read it back.
 * Choices made on the surface travel the other way, as entry ids, to the callbacks. Replies and
 * clicks need the event loop, so tests block on a task with resultOf, wait with processUntil, and
 * call drainIdle before claiming that nothing more happened. One test puts a TrayManager around
 * the same tray to check when it asks for a rebuild.
 */
#include "app/application/app_tray.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/manager/tray_manager.h"
#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/tray/tray.h"
#include "app/providers/panel_enabled_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/running_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "runner/plugins/tray/recording_tray_surface.h"
#include "runner/plugins/tray/tray_plugin.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/loaded_messages.h"

#include "reactive/container.h"
#include "reactive/shared_completer.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"

#include <QImage>

#include <gtest/gtest.h>

#include <stdexcept>

namespace plugins {
namespace {

using test_support::errorOf;
using test_support::processUntil;
using test_support::resultOf;

// The application's tray over the real channel, with the recording stand-in as native side.
class TrayTest : public ::testing::Test {
protected:
    // Needs an earlier show that the surface accepted: EXPECT_TRUE records a failure but does not
    // end the test, and the next statement reads the content regardless.
    [[nodiscard]] const runner::TrayContent& shown()
    {
        EXPECT_TRUE(surface().shown().has_value());
        return *surface().shown();
    }
    [[nodiscard]] runner::RecordingTraySurface& surface()
    {
        // The fixture made the plugin with a recording surface.
        return static_cast<runner::RecordingTraySurface&>(plugin.surface());
    }
    // Flattens the menu into one list, a separator becoming "-", so a single comparison covers the
    // wording, the order and the grouping.
    [[nodiscard]] QStringList labels()
    {
        QStringList labels;
        for (const runner::TrayEntry& entry : shown().menu)
            labels << (entry.kind == runner::TrayEntry::Kind::Separator ? QStringLiteral("-")
                                                                        : entry.label);
        return labels;
    }
    // Blocks until the tray has taken the state, so a test can look at the surface on the next
    // line.
    void update(const models::TrayState& state)
    {
        resultOf(app.update(state, models::Traffic{}, container));
    }

    // Members are built in this order and destroyed in reverse: the registry comes first because
    // the plugin and the tray's channel are both made from it.
    ChannelRegistry registry;
    runner::TrayPlugin plugin{registry,
                              [] { return std::make_unique<runner::RecordingTraySurface>(); }};
    // The first string comes back as the content's id, and the second is the folder put in front
    // of an icon's relative asset path.
    Tray tray{MethodChannel(QStringLiteral("tray"), registry),
              {QStringLiteral("Pelaxon"), QStringLiteral("/opt/pelaxon/data/bundle")}};
    // Filled by the callbacks below in the order they run, so one comparison shows both which ran
    // and that no other did.
    QStringList commands;
    // Read through the last callback given to the AppTray, so a test can change it between two
    // updates.
    bool panel = false;
    // Has to stand before the AppTray, which is built from the object it points to.
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    // The callbacks are matched by position, and each writes its own word, so two that were
    // swapped would show up in the list.
    AppTray app{tray,
                {[this] { commands << QStringLiteral("show"); },
                 [this] { commands << QStringLiteral("toggle"); },
                 [this](models::Mode mode) {
                     commands << QStringLiteral("mode ") + QString::number(int(mode));
                 },
                 [this] { commands << QStringLiteral("tun"); },
                 [this] { commands << QStringLiteral("proxy"); },
                 [this] { commands << QStringLiteral("autoLaunch"); },
                 [this] { commands << QStringLiteral("copyEnv"); },
                 [this] { commands << QStringLiteral("exit"); }},
                *words,
                [this] { return panel; }};
    reactive::Container container;
};

TEST_F(TrayTest, ShowsAStoppedMenuWithIdsFrom1024AndTheStatusIcon)
{
    models::TrayState state;
    // One binding without a key and one with a key and a modifier: the first must leave the
    // entry's detail empty, the second must fill it.
    state.hotKeys[models::HotAction::View] = {models::HotAction::View, std::nullopt, {}};
    state.hotKeys[models::HotAction::Start] = {
        models::HotAction::Start, 0x00070016, {models::KeyboardModifier::Control}};
    update(state);

    const runner::TrayContent& content = shown();
    EXPECT_EQ(content.id, QStringLiteral("Pelaxon"));
    // A state that was never started takes the first icon, and the asset path is joined to the
    // bundle folder with a slash.
    EXPECT_EQ(content.iconPath,
              QStringLiteral("/opt/pelaxon/data/bundle/assets/images/tray/windows/status_1.ico"));
    EXPECT_EQ(content.iconSize, 16);
    EXPECT_EQ(content.toolTip, QStringLiteral("Ombrel"));
    EXPECT_EQ(labels(), (QStringList{"Show", "Start", "-", "Rule", "Global", "Direct", "-",
                                     "Auto launch", "Copy environment variables", "-", "Exit"}));
    // Ids follow the position, separators included: "Rule" at index 3 has 1027 and "Exit" at index
    // 10 has 1034.
    for (std::size_t index = 0; index < content.menu.size(); ++index)
        EXPECT_EQ(content.menu[index].id, 1024 + qint64(index));
    // A binding without a key shows nothing; the start entry is never checked.
    EXPECT_EQ(content.menu[0].detail, QString());
    EXPECT_EQ(content.menu[1].detail, QStringLiteral("Ctrl+S"));
    EXPECT_FALSE(content.menu[1].checked);
    EXPECT_TRUE(content.menu[3].checked);

    // 1029 is index 5, "Direct"; 1026 is index 2, a separator; 4096 lies past the last entry. Just
    // the first may run a callback.
    surface().choose(1029);
    surface().choose(1026);
    surface().choose(4096);
    // The wait ends at the first command. Draining afterwards lets a wrongly accepted second
    // choice arrive too, so the comparison would catch it.
    processUntil([&] { return !commands.isEmpty(); });
    test_support::drainIdle();
    // The 2 is the integer value of the mode that "Direct" passes to its callback.
    EXPECT_EQ(commands, QStringList{QStringLiteral("mode 2")});
}

TEST_F(TrayTest, ShowsTheTakeoverRowsOnlyWhileStartedAndNoDirectModeInThePanel)
{
    models::TrayState state;
    state.isStart = true;
    state.systemProxy = true;
    update(state);
    // Starting turns "Start" into "Stop" and adds a group of two rows with its own separator,
    // which moves "Auto launch" from index 7 to index 10.
    EXPECT_EQ(labels(), (QStringList{"Show", "Stop", "-", "Rule", "Global", "Direct", "-", "TUN",
                                     "System proxy", "-", "Auto launch",
                                     "Copy environment variables", "-", "Exit"}));
    // Index 7 is "TUN", left off in the state, and index 8 is "System proxy", switched on above.
    EXPECT_FALSE(shown().menu[7].checked);
    EXPECT_TRUE(shown().menu[8].checked);

    // The state stays the same, so the missing row can come from nothing but the flag, which the
    // tray must therefore read again at the second update.
    panel = true;
    update(state);
    EXPECT_FALSE(labels().contains(QStringLiteral("Direct")));
}

TEST(AppTrayIcon, NumbersTheIconBySafeModeThenActivityThenTun)
{
    struct Case {
        const char* name;
        bool safeMode, isStart, suspended, tun;
        const char* asset;
    };
    // Safe mode wins over everything; otherwise a stopped or suspended core gives status_1, and
    // TUN decides between 2 and 3 only for a running one. The first row has TUN on while stopped
    // and still expects status_1; the last has both start and TUN on and still expects status_4.
    const Case cases[] = {
        {"stopped", false, false, false, true, "status_1"},
        {"started but suspended", false, true, true, false, "status_1"},
        {"running", false, true, false, false, "status_2"},
        {"running with TUN", false, true, false, true, "status_3"},
        {"safe mode whatever the rest", true, true, false, true, "status_4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        models::TrayState state;
        state.safeMode = c.safeMode;
        state.isStart = c.isStart;
        state.suspended = c.suspended;
        state.tunEnable = c.tun;
        EXPECT_EQ(AppTray::iconFor(state).asset,
                  std::string("assets/images/tray/windows/") + c.asset + ".ico");
    }
}

// Reads the icons from the source tree, whose folder is a string literal joined to the path at
// compile time, so the files are checked without a bundle.
TEST(AppTrayIcon, EveryStatusIconShipsAsA16PixelDrawing)
{
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        const QImage icon(QStringLiteral(PELAXON_SOURCE_DIR "/app/assets/images/tray/windows/"
                                                            "status_%1.ico")
                              .arg(number));
        // A file that is missing or unreadable gives a null image of size 0 by 0. It fails here,
        // and the assertion leaves the test before any pixel is read.
        ASSERT_EQ(icon.size(), QSize(16, 16));
        // Counts pixels that are more than half opaque. More than 40 of the 256 are required, so
        // an icon of the right size but nearly empty fails.
        int opaque = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                opaque += qAlpha(icon.pixel(x, y)) > 128;
        EXPECT_GT(opaque, 40);
    }
}

// Asking the desktop for its notification area is left until the application first shows the
// tray, after the first frame; the surface is made once.
TEST(TrayPluginSurface, IsMadeAtTheFirstCallNotAtRegistration)
{
    ChannelRegistry registry;
    // Counts the factory's runs, which is how the test sees when the surface comes into being.
    int made = 0;
    runner::TrayPlugin plugin{registry, [&made] {
                                  ++made;
                                  return std::make_unique<runner::RecordingTraySurface>();
                              }};
    Tray tray{MethodChannel(QStringLiteral("tray"), registry),
              {QStringLiteral("Pelaxon"), QStringLiteral("/opt/pelaxon/data/bundle")}};
    // Both ends of the channel exist by now, yet nothing has been sent over it.
    EXPECT_EQ(made, 0);
    const TraySpec spec{{"assets/a.ico", false, 16}, "tip", {}};
    resultOf(tray.show(spec));
    resultOf(tray.hide());
    // The same spec again, but after a hide, so it has to reach the surface: two shows are counted
    // on one surface.
    resultOf(tray.show(spec));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(static_cast<runner::RecordingTraySurface&>(plugin.surface()).showCount(), 2);
}

// The window's close button then ends the program: nothing else would bring a hidden window back
// or offer the exit.
TEST(TrayPluginSurface, ADesktopWithoutANotificationAreaLeavesTheTrayUnshown)
{
    // The absence is passed in rather than asked of the desktop, so the result does not depend on
    // the machine running the test.
    ChannelRegistry registry;
    runner::TrayPlugin plugin{
        registry, [] { return runner::TrayPlugin::surfaceFor(runner::NotificationArea::Absent); }};
    Tray tray{MethodChannel(QStringLiteral("tray"), registry),
              {QStringLiteral("Pelaxon"), QStringLiteral("/opt/pelaxon/data/bundle")}};
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    // The commands can stay empty because no menu appears from which one could be chosen.
    AppTray app{tray, {}, *words, [] { return false; }};
    reactive::Container container;
    // The update must still finish without an error; the missing tray is seen from isShown alone.
    resultOf(app.update(models::TrayState{}, models::Traffic{}, container));
    EXPECT_FALSE(app.isShown());
}

TEST_F(TrayTest, AnUnchangedMenuSendsNoShowYetClicksReachTheNewestCallbacks)
{
    int older = 0;
    int newer = 0;
    // Makes specs that differ in nothing but the counter their action raises. The counter is held
    // by reference, so it must outlive the tray's use of the callback.
    const auto spec = [](int& counter) {
        return TraySpec{{"assets/a.ico", false, 16},
                        "tip",
                        {TrayMenuSeparator{},
                         TrayMenuAction{"Go", std::nullopt, true, [&counter] { ++counter; }}}};
    };
    resultOf(tray.show(spec(older)));
    resultOf(tray.show(spec(newer)));
    // The second spec looks the same as the first, so it stays on the application's side and the
    // surface is not asked again.
    EXPECT_EQ(surface().showCount(), 1);

    // The separator took 1024, so "Go" is 1025. Its click must raise the newer counter although
    // the surface still holds the menu from the first show.
    surface().choose(1025);
    surface().choose(1024);
    processUntil([&] { return newer == 1; });
    EXPECT_EQ(older, 0);
}

TEST_F(TrayTest, ARefusedShowIsRetriedEvenForAnUnchangedMenu)
{
    // The surface turns the show down, which leaves the tray not visible but raises no error in
    // the caller.
    surface().setAccepting(false);
    const TraySpec spec{{"assets/a.ico", false, 16}, "tip", {}};
    resultOf(tray.show(spec));
    EXPECT_FALSE(tray.isVisible());
    surface().setAccepting(true);
    resultOf(tray.show(spec));
    resultOf(tray.show(spec));
    // Three shows make two requests: the refused one, its repeat that was accepted, and none for
    // the third, which matches what is already shown.
    EXPECT_EQ(surface().showCount(), 2);
    EXPECT_TRUE(tray.isVisible());
}

TEST_F(TrayTest, QueuedOperationsRunInOrderAndAFailureReachesOnlyItsCaller)
{
    QStringList ran;
    // Builds an operation that notes its start, suspends for a moment and may then throw. The name
    // is captured by value because the operation runs after this call has returned.
    const auto step = [&ran](QString name, bool fail) {
        return [&ran, name, fail]() -> QCoro::Task<void> {
            ran << name;
            // Suspending here gives a later operation the chance to overtake, which the queue must
            // prevent.
            co_await reactive::TimerService::system().sleep(std::chrono::milliseconds(1));
            if (fail)
                throw std::runtime_error("refused");
        };
    };
    // All three are started without waiting, so the later two are queued while the first is
    // unfinished.
    auto first = test_support::start(tray.enqueue<void>(step(QStringLiteral("1"), false)));
    auto second = test_support::start(tray.enqueue<void>(step(QStringLiteral("2"), true)));
    auto third = test_support::start(tray.enqueue<void>(step(QStringLiteral("3"), false)));
    // Waiting for the last is enough, as the queue runs them in order. That it finishes at all
    // shows the failure of the second did not stop the queue.
    processUntil([&] { return third->done; });
    EXPECT_EQ(ran, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(first->error, nullptr);
    EXPECT_NE(second->error, nullptr);
    EXPECT_EQ(third->error, nullptr);
}

TEST_F(TrayTest, StaysHiddenAfterShutdown)
{
    update({});
    // Hiding through the AppTray is final, unlike hiding the Tray itself, where a later show is
    // sent again.
    resultOf(app.hide());
    EXPECT_FALSE(surface().shown().has_value());
    update({});
    EXPECT_FALSE(surface().shown().has_value());
    // Still the one show from before the hide, so the second update did not flash the tray on and
    // off.
    EXPECT_EQ(surface().showCount(), 1);
}

// The tray manager around a test child, rebuilding through a gate the test opens.
TEST_F(TrayTest, ManagerGivesOneMoreUpdateForAnyNumberOfChangesDuringOne)
{
    toolkit::HeadlessView view(QSizeF(200, 100));
    // A container separate from the fixture's, with an empty profile list and the panel off, and
    // with the view's timers.
    reactive::Container state{{providers::profilesProvider.overrideWithValue({}),
                               providers::panelEnabledProvider.overrideWithValue(false)},
                              view.timers()};
    (void)state.read(providers::trayStateProvider);
    int updates = 0;
    int windowShown = 0;
    auto gate = std::make_shared<reactive::SharedCompleter<void>>();
    manager::TrayManagerPorts ports{state, tray,
                                    [&]() -> QCoro::Task<void> {
                                        ++updates;
                                        // Copies the completer before suspending: the test puts a
                                        // new one behind the gate while this update waits, and the
                                        // update must go on waiting for the one it started with.
                                        const auto waiting = *gate;
                                        co_await waiting.future();
                                    },
                                    [&] { ++windowShown; }};
    view.setContent(
        std::make_shared<manager::TrayManager>(ports, toolkit::ConstrainedBox::sized(10, 10)));
    view.pump();

    // Every call changes a setting that the tray's state depends on.
    const auto flipAutoLaunch = [&] {
        state.notifier(providers::appSettingProvider)->update([](models::AppSettingProps app) {
            app.autoLaunch = !app.autoLaunch;
            return app;
        });
    };
    flipAutoLaunch();
    processUntil([&] { return updates == 1; });
    // An odd number of flips leaves the setting different from what the waiting update was started
    // for, so one more update is really due.
    for (int change = 0; change < 3; ++change)
        flipAutoLaunch();
    test_support::drainIdle();
    EXPECT_EQ(updates, 1);
    // The new completer is put in place before the old one is completed, so the follow-up update
    // finds a closed gate and waits as well.
    std::exchange(gate, std::make_shared<reactive::SharedCompleter<void>>())->complete();
    processUntil([&] { return updates == 2; });
    // The gate stays open from here on, so the update after the language switch passes straight
    // through.
    gate->complete();
    test_support::drainIdle();
    // Three changes during one update add a single update, not three.
    EXPECT_EQ(updates, 2);

    // The first load of a language is the start-up's own tray; a later switch rebuilds it.
    const auto loadLanguage = [&](std::string language) {
        state.notifier(providers::loadedLocaleProvider)->setState(std::move(language));
    };
    loadLanguage("en");
    test_support::drainIdle();
    EXPECT_EQ(updates, 2);
    loadLanguage("zh_CN");
    processUntil([&] { return updates == 3; });

    // The icon shows the window; asking for the menu opens it once the tray is shown.
    update({});
    // The update before this showed the fixture's menu on the same tray the manager was given, so
    // both requests have a shown tray behind them.
    surface().clickIcon();
    surface().requestMenu();
    processUntil([&] { return windowShown == 1 && surface().menuOpenings() == 1; });
}

} // namespace
} // namespace plugins
