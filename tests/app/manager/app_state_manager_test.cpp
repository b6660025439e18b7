/*
 * Mounts AppStateManager and checks what it passes on: lifecycle changes to the state and the
 * host, the system appearance to the theme, changed settings to the store, and other triggers to
 * group updates, suspension and icon fetching. The fixture gives it real store and theme actions,
 * and callbacks that record into counters and lists. A test changes the lifecycle, the media facts
 * or a provider, advances the view's clock where work is deferred, and reads the record or the
 * container. Mounting happens in the constructor, so its effects are already there when a test
 * begins.
 */
#include "app/manager/app_state_manager.h"

#include "app/common/debouncer.h"
#include "app/common/file_step_hook.h"
#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/wifi_ssid/wifi_ssid_manager.h"
#include "app/providers/actions/theme_action.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/icon_sets_provider.h"
#include "app/providers/location_permissions.h"
#include "app/providers/route_tracker.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/store_action.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preferences.h"
#include "app/settings/stored_password.h"
#include "tests/app/manager/manager_fixture.h"
#include "tests/support/core/fake_core_handler.h"
#include "tests/support/providers/fake_store_feed.h"

#include <QTemporaryDir>

#include <vector>

namespace manager {
namespace {

using namespace std::chrono_literals;
using toolkit::AppLifecycleState;

// Outlives the fixture's container, which the route tracker reads the core from and the location
// permission the Wi-Fi plugin (one without a native side, as on a desktop that has none).
struct CoreHolder {
    providers_test::FakeCoreHandler core;
    plugins::ChannelRegistry channels;
    // Built from the registry, which therefore has to be declared first.
    plugins::WifiSsidManager wifi{channels};
    providers::FakeStoreFeed<providers::IconSets> iconSets;
};

// CoreHolder has to stay the first base: its members are then built before ManagerFixture receives
// their addresses, and destroyed after it.
class AppStateManagerTest : protected CoreHolder, public manager_test::ManagerFixture {
protected:
    AppStateManagerTest()
        : ManagerFixture({providers::coreHandlerProvider.overrideWithValue(&core),
                          providers::wifiSsidManagerProvider.overrideWithValue(&wifi),
                          providers::iconSetsFeedProvider.overrideWithValue(&iconSets)})
    {
        // Gives the state a known start that agrees with platformBrightness, so the appearance
        // test sees a real change from light to dark.
        container.notifier(providers::systemBrightnessProvider)
            ->setState(models::Brightness::Light);
        mount(std::make_shared<AppStateManager>(
            container,
            AppStatePorts{
                store, theme, [this] { ++groupUpdates; }, [this] { ++suspends; },
                [this] { hostHeard.push_back(AppLifecycleState::Resumed); },
                [this] { hostHeard.push_back(AppLifecycleState::Paused); },
                [this](std::vector<std::string> icons) { precached.push_back(std::move(icons)); }},
            testChild()));
        flushEvents();
        view.advance(100ms);
    }
    // Unmounts while the members below still exist. They are destroyed before the ManagerFixture
    // base, and the manager's ports refer to them.
    ~AppStateManagerTest() override { unmount(); }

    void setLifecycle(AppLifecycleState state)
    {
        view.root().lifecycle().setValue(state);
        view.advance(100ms);
    }
    [[nodiscard]] bool visible() { return container.read(providers::appVisibleProvider); }
    [[nodiscard]] std::int64_t resumes()
    {
        return container.read(providers::routeTrackerProvider).resumes;
    }

    // Declared in order of dependence: the store needs the folder, the preferences need that
    // store, and the StoreAction needs the debouncer and the preferences. Destruction runs in
    // reverse.
    QTemporaryDir folder;
    settings::AtomicFilePreferencesStore preferencesStore{folder.filePath("preferences.json")};
    settings::Preferences preferences{preferencesStore};
    common::Debouncer debouncer{view.timers()};
    providers::StoreAction store{container, debouncer, preferences, settings::storedPasswordForm()};
    // The theme action reads this through its callback, so a test can change it after the fixture
    // is built.
    models::Brightness platformBrightness = models::Brightness::Light;
    providers::ThemeAction theme{container, [this] { return platformBrightness; }};
    int groupUpdates = 0;
    int suspends = 0;
    std::vector<AppLifecycleState> hostHeard;
    std::vector<std::vector<std::string>> precached;
};

TEST_F(AppStateManagerTest, HidingClearsVisibilityAndRestoringCountsOneResume)
{
    // Hidden and Paused both count as away. Inactive is enough to restore visibility, and the
    // whole way back to Resumed adds a single resume.
    for (const AppLifecycleState away : {AppLifecycleState::Hidden, AppLifecycleState::Paused}) {
        SCOPED_TRACE(int(away));
        const std::int64_t before = resumes();
        setLifecycle(away);
        EXPECT_FALSE(visible());
        setLifecycle(AppLifecycleState::Inactive);
        EXPECT_TRUE(visible());
        setLifecycle(AppLifecycleState::Resumed);
        EXPECT_TRUE(visible());
        EXPECT_EQ(resumes(), before + 1);
    }
}

TEST_F(AppStateManagerTest, TheHostHearsLaterResumesAndPausesButNotTheStateFoundAtMount)
{
    EXPECT_TRUE(hostHeard.empty());
    setLifecycle(AppLifecycleState::Hidden);
    setLifecycle(AppLifecycleState::Resumed);
    // Sets the state already held, which must not produce a second report.
    setLifecycle(AppLifecycleState::Resumed);
    setLifecycle(AppLifecycleState::Paused);
    setLifecycle(AppLifecycleState::Inactive);
    // Of the five changes two are heard: the first Resumed and the Paused. Hidden and Inactive
    // have no report of their own.
    EXPECT_EQ(hostHeard, (std::vector<AppLifecycleState>{AppLifecycleState::Resumed,
                                                         AppLifecycleState::Paused}));
}

TEST_F(AppStateManagerTest, ADarkSystemAppearanceReachesTheStateAfterTheNextFrame)
{
    toolkit::MediaFacts facts = view.root().mediaFacts();
    facts.platformBrightness = toolkit::Brightness::Dark;
    // The appearance changes in two places: the media facts of the view, and this value, which the
    // theme action reads.
    platformBrightness = models::Brightness::Dark;
    view.setMediaFacts(facts);
    // Still light at this point, because the update waits for the frame that the next advance
    // brings.
    EXPECT_EQ(container.read(providers::systemBrightnessProvider), models::Brightness::Light);
    view.advance(100ms);
    EXPECT_EQ(container.read(providers::systemBrightnessProvider), models::Brightness::Dark);
}

TEST_F(AppStateManagerTest, SettingsChangesAreSavedOnce600MsAfterTheLast)
{
    std::atomic<int> writes = 0;
    // Counts a save by its SyncFolder step, so the other steps of the same write add nothing. The
    // empty error code reports no failure.
    const common::ScopedFileStepHook countWrites([&](common::FileStep step, const QString&) {
        if (step == common::FileStep::SyncFolder)
            ++writes;
        return std::error_code();
    });
    // The changes fall at 0 ms and 300 ms, and the second restarts the delay, so the save is due
    // at 300 + 600 = 900 ms. The loop ends at 600 ms, the next 299 ms lead to 899 ms without a
    // write, and the last millisecond makes it due.
    for (const int width : {900, 1000}) {
        container.notifier(providers::windowSettingProvider)->update([width](auto props) {
            props.width = width;
            return props;
        });
        view.advance(300ms);
    }
    view.advance(299ms);
    EXPECT_EQ(writes, 0);
    view.advance(1ms);
    test_support::processUntil([&] { return writes == 1; });
    // Two more seconds show that the first change did not leave a save of its own behind.
    view.advance(2s);
    EXPECT_EQ(writes, 1);
}

TEST_F(AppStateManagerTest, GroupTriggersAndSuspensionStartTheirWork)
{
    container.notifier(providers::sortNumProvider)->add();
    EXPECT_EQ(groupUpdates, 1);
    container.notifier(providers::excludeSSIDsProvider)->setState({"cafe"});
    // The current network now matches the excluded name, which asks for suspension; the two
    // changes together must do so once.
    container.notifier(providers::currentSSIDProvider)->setState("cafe");
    EXPECT_EQ(suspends, 1);
}

TEST_F(AppStateManagerTest, FetchesTheGroupsIconsAndEachIconSetsFirstAhead)
{
    using Icons = std::vector<std::string>;
    // The empty group list found at mount; the icon sets have not been read yet.
    ASSERT_EQ(precached, std::vector<Icons>{Icons{}});
    // Drops the list recorded at mount, so the next comparison sees just the fetch caused by the
    // groups.
    precached.clear();

    models::Group proxies;
    proxies.name = "Proxies";
    proxies.icon = "https://example.com/proxies.png";
    models::Group auto_;
    auto_.name = "Auto";
    container.notifier(providers::groupsProvider)->setState({proxies, auto_});
    // A group without an icon still takes its place, as an empty string.
    EXPECT_EQ(precached, std::vector<Icons>{(Icons{"https://example.com/proxies.png", ""})});

    precached.clear();
    iconSets.set(
        {{.id = 1,
          .name = "Flags",
          .url = "",
          .icons = {{"HK.png", "https://example.com/hk.png"},
                    {"JP.png", "https://example.com/jp.png"}},
          .lastUpdateTime = {},
          .order = 1},
         {.id = 2, .name = "Empty", .url = "", .icons = {}, .lastUpdateTime = {}, .order = 2}});
    // Each set contributes its first icon: "Flags" gives hk.png and not jp.png, and "Empty" gives
    // an empty string. The groups' icons are not sent again.
    EXPECT_EQ(precached, std::vector<Icons>{(Icons{"https://example.com/hk.png", ""})});
}

} // namespace
} // namespace manager
