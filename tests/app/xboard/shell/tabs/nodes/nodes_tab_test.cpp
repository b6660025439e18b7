#include "app/xboard/shell/tabs/nodes/nodes_tab.h"

#include "app/common/debouncer.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/actions/running_switch.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/derived_config.h"
#include "app/providers/global_state.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/selected_proxy.h"
#include "app/providers/settings_holders.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preference_cache.h"
#include "app/widgets/group_tabs/group_tabs.h"
#include "app/xboard/pages/plans/plan_list_page.h"
#include "app/xboard/pages/plans/reset_traffic_page.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/providers/subscription_sync_status.h"
#include "app/xboard/shell/adapters/xb_nodes_adapter.h"
#include "app/xboard/shell/chrome/xb_nav_items.h"
#include "app/xboard/shell/chrome/xb_ui_compatibility_host.h"
#include "app/xboard/shell/tabs/nodes/xb_group_delay_button.h"
#include "app/xboard/shell/tabs/nodes/xb_node_group.h"
#include "app/xboard/shell/tabs/nodes/xb_node_row.h"
#include "app/xboard/shell/xboard_app_shell.h"
#include "app/xboard/storage/xboard_database.h"
#include "app/xboard/storage/xboard_database_provider.h"
#include "app/xboard/view_models/delay_badge.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_page_push.h"
#include "app/xboard/widgets/xb_spinner.h"

#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"

#include "tests/app/xboard/module/empty_profile_host.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/await_task.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/drain_idle.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/panel/panel_session_fakes.h"
#include "tests/support/panel/test_panel.h"
#include "tests/support/providers/fake_store_feed.h"
#include "tests/support/providers/recording_ports.h"
#include "tests/support/toolkit/text_pictures.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"

#include "xboard_sdk/xboard_sdk.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace xbpanel::testing {
namespace {

using namespace std::chrono_literals;

// Delays are stored per test URL. The overlay in SetUp and the delays a test applies must name
// this same string, or the badges find no figure.
constexpr const char* kTestUrl = "http://127.0.0.1:9/generate_204";
// Keys under which the panel scripts its answers and counts its hits. The sync turns a
// subscribe_url of /s/abc into a download of /s/encrypted/abc, so the second key differs from the
// address the subscription names.
constexpr const char* kSubscribeRoute = "GET /api/v1/user/getSubscribe";
constexpr const char* kDownloadRoute = "GET /s/encrypted/abc";

// One group of every kind; the nodes lead nowhere, which no test here needs.
constexpr const char* kProfile = R"(mixed-port: 0
proxies:
  - {name: p1, type: socks5, server: 127.0.0.1, port: 1}
  - {name: p2, type: socks5, server: 127.0.0.1, port: 2}
  - {name: p3, type: socks5, server: 127.0.0.1, port: 3}
proxy-groups:
  - {name: Pick, type: select, hidden: false, proxies: [p1, p2, p3]}
  - {name: Auto, type: url-test, hidden: false, proxies: [p1, p2, p3]}
  - {name: Backup, type: fallback, hidden: false, proxies: [p2, p3]}
  - {name: Spread, type: load-balance, hidden: false, proxies: [p1, p3]}
  - {name: Chain, type: relay, hidden: false, proxies: [p2, p1]}
rules:
  - MATCH,Pick
)";

// Builds a visible group without asking the core. Leaving `now` out means the group has no current
// member; the member type is the same for all of them.
models::Group groupOf(std::string name, models::GroupType type, std::vector<std::string> members,
                      std::optional<std::string> now = std::nullopt)
{
    models::Group group;
    group.name = std::move(name);
    group.type = type;
    group.hidden = false;
    group.now = std::move(now);
    for (std::string& member : members) {
        models::Proxy proxy;
        proxy.name = std::move(member);
        proxy.type = "Shadowsocks";
        group.all.push_back(std::move(proxy));
    }
    return group;
}

// Names count from 1: nodesNamed("n", 3) gives n1, n2, n3, and a count of 0 gives an empty list.
std::vector<std::string> nodesNamed(const std::string& prefix, int count)
{
    std::vector<std::string> names;
    for (int index = 1; index <= count; ++index)
        names.push_back(prefix + std::to_string(index));
    return names;
}

// The panel shell with its Nodes tab over the real sign-in state on the test panel, the proxies
// action on the stand-in core with a profile of every kind of group, on the view's clock.
class NodesTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test's clock starts anew; a push of an earlier test must not hold this one's up.
        XbPushWindow::shared().forget();
        // The SDK is initialised on the panel's address and the shared token storage before the
        // container hands it out, so no provider meets it half set up.
        xboard::InitializeOptions options;
        options.baseUrl = panel.baseUrl();
        options.customStorage = storage;
        test_support::resultOf(sdk.initialize(std::move(options)));
        container.notifier(panelPreferencesProvider)->set(&preferences);
        container.notifier(injectedTokenStorageProvider)->set(storage);
        container.notifier(xboardSdkProvider)->set(&sdk);
        // From here session changes in the SDK reach the sign-in state; signIn relies on it, and
        // TearDown undoes it.
        auth()->bindSdkSessions(sdk);
        global.setContainer(container);

        // Profile 1 names "Pick" as its current group, the one the tab opens on and falls back to
        // when a chosen group disappears.
        models::Profile profile = models::Profile::create(1);
        profile.currentGroupName = "Pick";
        profiles.set({profile});
        container.notifier(providers::currentProfileIdProvider)->setState(1);
        container.notifier(providers::runTimeProvider)->setState(0);
        models::PatchQueltConfig overlay;
        overlay.testUrl = kTestUrl;
        container.notifier(providers::patchQueltConfigProvider)->setState(overlay);
        // The core has to hold the profile before updateGroups asks it for the groups. Tests later
        // read that result from groupsProvider as their starting list, signed in or not.
        standin.setup(kProfile);
        test_support::resultOf(proxies.updateGroups());
    }
    void TearDown() override
    {
        // The shell keeps plain pointers to `proxies` and `running`, which are destroyed before
        // the view. Emptying the view here unmounts the shell while both still exist.
        view->setContent(toolkit::ConstrainedBox::sized(0, 0));
        // Gives timers left by the unmounted tab a second of virtual time to run out.
        view->advance(std::chrono::seconds(1));
        // The account's data the shell asked the panel for lands while the panel client lives.
        if (auth()->state() == AuthState::Authenticated)
            test_support::processUntil(
                [&] { return !container.read(userProfileProvider).isLoading(); });
        auth()->unbindSdkSessions();
    }

    // The subscription is served by the test panel itself, its download answered by `download`;
    // without this the sync stops before it asks the panel anything.
    void serveSubscription(xboard::testing::Script download)
    {
        // Starts from the panel's usual answer and changes the address alone, so the account
        // fields stay valid. Callers run this before signing in, so that no earlier request meets
        // the unscripted route.
        xboard::testing::Json subscribe = xboard::testing::TestPanel::defaultBody(kSubscribeRoute);
        subscribe["data"]["subscribe_url"] = panel.baseUrl() + "/s/abc";
        panel.script(kSubscribeRoute, xboard::testing::Script::json(subscribe));
        panel.script(kDownloadRoute, std::move(download));
        container.notifier(profileSyncHostProvider)->set(&profileHost);
    }

    // Replaces the state the tab reads and nothing else: the core still holds the groups of
    // kProfile, so groups set this way are for display and scrolling, not for picks sent to the
    // core.
    void setGroups(std::vector<models::Group> groups)
    {
        container.notifier(providers::groupsProvider)->setState(std::move(groups));
    }
    void setMode(models::Mode mode)
    {
        // Works on a copy of the present overlay so that the test URL set in SetUp survives the
        // change of mode.
        models::PatchQueltConfig overlay = container.read(providers::patchQueltConfigProvider);
        overlay.mode = mode;
        container.notifier(providers::patchQueltConfigProvider)->setState(overlay);
    }

    // The shell in a window of `size`, switched to its Nodes tab.
    void showNodes(QSizeF size, XbTabBuilder tabs = &xbShellTab,
                   lumiq::TargetPlatform platform = lumiq::TargetPlatform::Windows)
    {
        // Remembered for shown(), which looks for texts inside this window. A later call in the
        // same test mounts a new shell and replaces the size.
        m_size = size;
        container.notifier(providers::viewSizeProvider)
            ->setState(common::ViewSize{size.width(), size.height()});
        toolkit::NavigatorOptions root;
        // Built once outside the route's builder: a rebuild of the route returns this same shell
        // instead of a fresh one.
        const toolkit::ComponentPtr shell = std::make_shared<XboardAppShell>(
            XboardAppShellParts{container, &proxies, &running, std::move(tabs)});
        root.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([shell](toolkit::BuildContext&) { return shell; });
        // The m_root key sits above both the compatibility host and the navigator, so all<T>()
        // also finds pages pushed over the shell, such as the traffic pack page.
        view->setContent(std::make_shared<toolkit::Align>(
            toolkit::ConstrainedBox::sized(
                size.width(), size.height(),
                std::make_shared<lumiq::ViewScope>(
                    size, false, QSizeF(),
                    std::make_shared<lumiq::Theme>(
                        lumiq::testing::kitTheme(lumiq::Brightness::Light, platform),
                        std::make_shared<toolkit::ConstrainedBox>(
                            toolkit::BoxConstraints{},
                            std::make_shared<XbUiCompatibilityHost>(
                                std::make_shared<toolkit::Navigator>(std::move(root),
                                                                     m_rootNavigator.key())),
                            m_root.key())))),
            toolkit::Alignment::topLeft));
        settle();
        // The shell doesn't open on this tab, so its navigation label is tapped. A failed
        // assertion here leaves this helper alone; the calling test goes on and fails at its own
        // checks.
        ASSERT_TRUE(tapText(QStringLiteral("节点")));
    }

    // Lets animations end, then background work, then draws the outcome. It costs 1.2 s of virtual
    // time, which any running countdown loses as well: a label at 59s reads 58s after one settle.
    void settle()
    {
        view->advance(std::chrono::milliseconds(1200));
        test_support::drainIdle({&view->timers()});
        view->pump();
    }
    // Finds a text as drawn inside the window. A row that is mounted but scrolled out of view
    // gives nullopt here, while rowOf may still find it.
    [[nodiscard]] std::optional<test_support::ShownText> shown(const QString& text)
    {
        return test_support::findShownText(*view, text, QRectF(QPointF(), m_size));
    }
    // Returns false without tapping when the text isn't drawn. Because it settles afterwards, a
    // test that needs the state right after a tap, or an exact countdown, taps the view itself and
    // pumps once.
    bool tapText(const QString& text)
    {
        const auto found = shown(text);
        if (!found)
            return false;
        view->tap(found->bounds.center());
        settle();
        return true;
    }
    // Taps a node row and waits until the core heard the choice.
    void tapNode(const QString& name)
    {
        // The wait compares counts, not names: picking the same node twice, or sending an empty
        // name, is still seen as a new choice.
        const std::size_t before = selected().size();
        ASSERT_TRUE(tapText(name));
        // A pick is held back for this delay on the virtual clock, so without the advance it might
        // never leave for the core.
        timers.advance(providers::ProxiesAction::kSelectionDelay);
        test_support::processUntil([&] { return selected().size() > before; });
        settle();
    }
    [[nodiscard]] std::vector<std::string> selected() const { return m_selected; }

    // Collects the mounted components of a type in tree order, whether or not they are in sight,
    // and gives an empty list when nothing is mounted. The pointers belong to the tree: after a
    // pump or settle they may be stale, so ask again instead of keeping them.
    template <typename T>
    [[nodiscard]] std::vector<const T*> all()
    {
        std::vector<const T*> found;
        if (auto* root = dynamic_cast<toolkit::Element*>(m_root.currentContext()))
            visit(*root, [&found](toolkit::Element& element) {
                if (const auto* component = dynamic_cast<const T*>(&element.component()))
                    found.push_back(component);
            });
        return found;
    }
    // The spinners of the Nodes tab; the other tabs stay mounted, out of sight.
    [[nodiscard]] std::size_t nodesTabSpinners()
    {
        std::size_t count = 0;
        if (auto* root = dynamic_cast<toolkit::Element*>(m_root.currentContext()))
            visit(*root, [&count](toolkit::Element& element) {
                if (dynamic_cast<const NodesTab*>(&element.component()))
                    visit(element, [&count](toolkit::Element& inner) {
                        if (dynamic_cast<const XbSpinner*>(&inner.component()))
                            ++count;
                    });
            });
        return count;
    }
    // Gives the first mounted row of that name or null. Since a group shows its own members, the
    // tests use a row's presence to tell which group is open.
    [[nodiscard]] const XbNodeRow* rowOf(const std::string& name)
    {
        for (const XbNodeRow* row : all<XbNodeRow>())
            if (row->options().node.name == name)
                return row;
        return nullptr;
    }

    // The shell is the root navigator's initial route, so this turns true once a page lies over
    // the whole shell.
    [[nodiscard]] bool rootNavigatorCanPop()
    {
        return m_rootNavigator.currentState<toolkit::NavigatorState>()->canPop();
    }

    [[nodiscard]] std::shared_ptr<AuthStateNotifier> auth()
    {
        return container.notifier(authStateProvider);
    }
    // Two steps in this order: the token goes into the SDK under its current revision, since the
    // write is conditional on it, and then the sign-in state takes up that token. Calling it again
    // with another token starts a new session in the same test.
    bool signIn(const std::string& token = "token-a")
    {
        test_support::resultOf(sdk.setTokenIfCurrent(token, sdk.currentSession().revision));
        return test_support::resultOf(auth()->establishSession(std::nullopt, token));
    }

    // Records the choices on their way to the stand-in core.
    class RecordingCore final : public core::CoreHandlerInterface {
    public:
        // Holds references to both arguments, so the wrapped handler and the list must outlive it;
        // the fixture declares them earlier for that reason.
        RecordingCore(core::CoreHandlerInterface& core, std::vector<std::string>& selected)
            : m_core(core), m_selected(selected)
        {}
        QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                          std::optional<reactive::Milliseconds> timeout) override
        {
            // The name is noted before the call is passed on, so a test may see it while the core
            // is still working; tapNode therefore settles after its wait. An empty name is
            // recorded too: it releases a pin.
            if (method == core::CoreMethod::ProxySelect)
                m_selected.push_back(arguments.at("proxy-name").get<std::string>());
            return m_core.invoke(method, std::move(arguments), timeout);
        }
        QCoro::Task<core::CoreLifecycleResult> start() override { return m_core.start(); }
        QCoro::Task<core::CoreLifecycleResult> restart() override { return m_core.restart(); }

    private:
        core::CoreHandlerInterface& m_core;
        std::vector<std::string>& m_selected;
    };

    // Members are destroyed from the last to the first, so the order below is part of the design:
    // whatever holds a reference or pointer is declared after its target. Moving one can leave a
    // destructor using something already gone.
    std::vector<std::string> m_selected;
    xboard::testing::TestPanel panel;
    std::shared_ptr<MemoryTokenStorage> storage = std::make_shared<MemoryTokenStorage>();
    xboard::XBoardSDK sdk;
    // Ends after the state layer and before the panel client: the account's data is written to
    // its cache in the background, and that write still asks the client for its session.
    struct BackgroundDrain {
        ~BackgroundDrain() { test_support::drainIdle(); }
    } drain;
    // Declared before the profile host, the preference store and the container with its database,
    // all of which keep files in it; the directory is removed after they are gone.
    QTemporaryDir folder;
    EmptyProfileHost profileHost{folder.path()};
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    settings::PreferenceCache preferences{store, store.getAll().result()};
    std::unique_ptr<toolkit::HeadlessView> view =
        std::make_unique<toolkit::HeadlessView>(QSizeF(1280, 720));
    // The view's own clock, also given to the container and the debouncer. One advance thus moves
    // throttles, delayed picks and countdowns together.
    reactive::VirtualTimerService& timers = view->timers();
    core_test::StandinCore standin;
    RecordingCore core{standin.handler, m_selected};
    providers::FakeStoreFeed<providers::Profiles> profiles;
    // The overrides stand in for what would reach outside the test: the core, the profile feed,
    // the closing of sessions and the database, which gets a new file in each test's folder.
    reactive::Container container{
        {subscriptionSessionCloserProvider.overrideWithValue(
             std::make_shared<SilentSessionCloser>()),
         providers::coreHandlerProvider.overrideWithValue(&core),
         providers::profilesFeedProvider.overrideWithValue(&profiles),
         xboardDatabaseProvider.overrideWithValue(
             std::make_shared<XboardDatabase>(folder.filePath("xboard_index.sqlite")))},
        timers};
    common::Debouncer debouncer{timers};
    l10n::AppLocalizations words{test_support::messageRegistry()};
    presentation::Dialogs dialogs{words};
    providers::GlobalState global{dialogs};
    providers_test::RecordingApplier applier;
    providers_test::RecordingTraffic traffic;
    // The shell needs a running switch to be built. Its ports record what they are given, and the
    // VPN options are the defaults.
    providers::RunningSwitch running{
        container, debouncer, global,
        providers::RunningSwitchPorts{applier, traffic, []() -> QCoro::Task<models::VpnOptions> {
                                          co_return models::VpnOptions{};
                                      }}};
    providers_test::RecordingProviderActions providerActions;
    // The real action that turns a tapped node into a delayed call to the core; only its
    // surroundings are replaced.
    providers::ProxiesAction proxies{
        container, debouncer,
        providers::ProxiesActionPorts{standin.home.path() + "/data",
                                      [this](const models::Profile& profile) {
                                          // Plays the part of the profile store: copies the rows,
                                          // replaces the one with the same id and publishes the
                                          // whole list, so listeners hear of the change. A profile
                                          // whose id isn't listed alters no row.
                                          std::vector<models::Profile> rows = *profiles.current();
                                          for (models::Profile& row : rows)
                                              if (row.id == profile.id)
                                                  row = profile;
                                          profiles.set(std::move(rows));
                                      },
                                      providerActions}};

private:
    // Walks parents before children and siblings in tree order, which is the order in which
    // all<T>() lists its finds.
    static void visit(toolkit::Element& element,
                      const std::function<void(toolkit::Element&)>& onElement)
    {
        onElement(element);
        element.visitChildren([&onElement](toolkit::Element& child) { visit(child, onElement); });
    }

    QSizeF m_size;
    toolkit::GlobalKey m_root;
    toolkit::GlobalKey m_rootNavigator;
};

// The Home tab as the shell builds it, keeping its way to the Nodes tab for the test.
XbTabBuilder homeOpening(std::function<void(std::string, std::string)>& open)
{
    // `open` is written again at each build of the Home tab, and stays empty until the first one.
    // The builder keeps a reference to it, so the caller's variable must exist whenever the tabs
    // are built. Every index goes on to the usual builder unchanged.
    return [&open](int index, const XbTabInputs& inputs) {
        if (index == kXbHomeTab)
            open = inputs.onTapToNodes;
        return xbShellTab(index, inputs);
    };
}

// The shell's rail takes 208 of the window: these give the tab 840 and 839.9.
constexpr double kRail = 208;

// The groups are already loaded by SetUp, so the missing rows show that the tab withholds them,
// not that there was nothing to list.
TEST_F(NodesTabTest, SignedOutShowsOnlyTheInvitationWhoseButtonOpensTheLogin)
{
    showNodes({1280, 720});
    EXPECT_TRUE(shown(QStringLiteral("登录后查看专属线路")));
    EXPECT_FALSE(shown(QStringLiteral("选择线路")));
    EXPECT_FALSE(shown(QStringLiteral("p1")));
    ASSERT_TRUE(tapText(QStringLiteral("立即登录")));
    // The login is a page over the shell, not a change inside the tab.
    EXPECT_TRUE(rootNavigatorCanPop());
}

TEST_F(NodesTabTest, FromEightHundredFortyTheRailStandsBesideTwoColumns)
{
    // Signed in once for both widths: the layout is what changes between the cases, not the
    // account.
    ASSERT_TRUE(signIn());
    struct Case {
        const char* name;
        double tabWidth;
        bool rail;
    };
    // The windows are 840 + 208 = 1048 and 839.9 + 208 = 1047.9 wide, so the two cases lie just on
    // either side of the switch and 840 itself counts as wide.
    const Case cases[] = {{"840 wide", 840, true}, {"839.9 wide", 839.9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showNodes({c.tabWidth + kRail, 720});
        EXPECT_EQ(shown(QStringLiteral("线路分组")).has_value(), c.rail);
        const auto first = shown(QStringLiteral("p1"));
        const auto second = shown(QStringLiteral("p2"));
        const auto third = shown(QStringLiteral("p3"));
        ASSERT_TRUE(first && second && third);
        const XbNodeRow* row = rowOf("p1");
        ASSERT_TRUE(row);
        // Two columns put p1 and p2 on one line and p3 under p1. The 3 pixels of tolerance are for
        // the text bounds, which may differ slightly from name to name.
        if (c.rail) {
            EXPECT_NEAR(first->bounds.top(), second->bounds.top(), 3);
            EXPECT_GT(third->bounds.top(), first->bounds.top());
            EXPECT_NEAR(third->bounds.left(), first->bounds.left(), 3);
            EXPECT_EQ(row->verticalPadding(), 13);
        } else {
            // In one column p2 comes under p1, and the rows are packed a little tighter.
            EXPECT_GT(second->bounds.top(), first->bounds.top());
            EXPECT_EQ(row->verticalPadding(), 11);
        }
    }
}

// Goes through the kinds of group in turn: those without a choice to make, then url-test with its
// pin, then a plain select group.
TEST_F(NodesTabTest, RowsMarkTheChosenNodeAndPickThroughTheAdapter)
{
    ASSERT_TRUE(signIn());
    showNodes({1280, 720});
    for (const char* group : {"Spread", "Chain"}) {
        SCOPED_TRACE(group);
        ASSERT_TRUE(tapText(QString::fromLatin1(group)));
        const std::vector<const XbNodeRow*> rows = all<XbNodeRow>();
        // Spread lists p1 and p3, Chain lists p2 and p1. Neither kind of group lets the user
        // choose, so their rows carry neither a mark nor a tap handler.
        ASSERT_EQ(rows.size(), 2u);
        for (const XbNodeRow* row : rows) {
            EXPECT_FALSE(row->options().selected);
            EXPECT_FALSE(row->options().onTap);
        }
    }

    ASSERT_TRUE(tapText(QStringLiteral("Auto")));
    // The node the url-test group chose by itself, without a pin.
    const auto chosen = [this]() -> const XbNodeRow* {
        for (const XbNodeRow* row : all<XbNodeRow>())
            if (row->options().selected)
                return row;
        return nullptr;
    };
    ASSERT_TRUE(chosen());
    EXPECT_TRUE(chosen()->options().autoPick);
    // Copied into a string because the row it comes from may be rebuilt by the tap.
    const std::string automatic = chosen()->options().node.name;
    // The first tap pins the node the group had already chosen. The marked row stays the same, and
    // what changes is autoPick: from the group's own choice to the user's.
    tapNode(QString::fromStdString(automatic));
    EXPECT_EQ(selected().back(), automatic);
    ASSERT_TRUE(chosen());
    EXPECT_EQ(chosen()->options().node.name, automatic);
    EXPECT_FALSE(chosen()->options().autoPick);
    // A second tap on the pinned node releases it: the core gets an empty name and the group
    // chooses by itself again.
    tapNode(QString::fromStdString(automatic));
    EXPECT_EQ(selected().back(), "");
    ASSERT_TRUE(chosen());
    EXPECT_TRUE(chosen()->options().autoPick);

    ASSERT_TRUE(tapText(QStringLiteral("Pick")));
    ASSERT_TRUE(chosen());
    const std::string picked = chosen()->options().node.name;
    // In a select group there is no pin to release, so tapping the marked node sends its name
    // again and the mark stays.
    tapNode(QString::fromStdString(picked));
    EXPECT_EQ(selected().back(), picked);
    EXPECT_EQ(chosen()->options().node.name, picked);
}

TEST_F(NodesTabTest, GlobalModeSelectsGlobalAndLeavingItFallsBackToTheCurrentGroup)
{
    ASSERT_TRUE(signIn());
    // Kept without GLOBAL, so that the end of the test can take that group off the list again.
    const std::vector<models::Group> profileGroups = container.read(providers::groupsProvider);
    std::vector<models::Group> withGlobal = profileGroups;
    withGlobal.push_back(groupOf("GLOBAL", models::GroupType::Selector, {"Pick", "Auto"}, "Pick"));
    setGroups(withGlobal);
    showNodes({1280, 720});
    // Backup holds p2 and p3 but not p1. A missing p1 beside a present p2 therefore shows that
    // Backup is open and no longer Pick.
    ASSERT_TRUE(tapText(QStringLiteral("Backup")));
    EXPECT_FALSE(rowOf("p1"));
    EXPECT_TRUE(rowOf("p2"));

    setMode(models::Mode::Global);
    settle();
    // "Pick" is a member of GLOBAL and of no other group, so a row of that name means GLOBAL is
    // open.
    EXPECT_TRUE(rowOf("Pick"));
    // Back in rule mode the stored "GLOBAL" stays while it is listed, then the current group
    // of the profile takes over.
    setMode(models::Mode::Rule);
    settle();
    EXPECT_TRUE(rowOf("Pick"));
    setGroups(profileGroups);
    settle();
    // p1 belongs to Pick and not to Backup: the tab returns to the profile's current group, not to
    // the group tapped before global mode.
    EXPECT_TRUE(rowOf("p1"));
    EXPECT_FALSE(rowOf("Pick"));
}

// The mode changes while the tab shows its invitation and no lists. It must not be lost, because
// no further change of mode comes after the sign-in to trigger the switch.
TEST_F(NodesTabTest, GlobalModeTurnedOnWhileSignedOutIsShownOnceTheListsCome)
{
    std::vector<models::Group> withGlobal = container.read(providers::groupsProvider);
    withGlobal.push_back(groupOf("GLOBAL", models::GroupType::Selector, {"Pick", "Auto"}, "Pick"));
    setGroups(withGlobal);
    showNodes({1280, 720});
    setMode(models::Mode::Global);
    settle();
    ASSERT_TRUE(shown(QStringLiteral("登录后查看专属线路")));

    ASSERT_TRUE(signIn());
    settle();
    // The rows of GLOBAL are there and those of Pick, the profile's current group, are not.
    EXPECT_TRUE(rowOf("Pick"));
    EXPECT_FALSE(rowOf("p1"));
}

// A tab first shown in global mode never chose "GLOBAL", yet keeps it in rule mode like a
// choice, as it does after a switch.
TEST_F(NodesTabTest, ATabFirstShownInGlobalModeKeepsItsGroupInRuleModeWhileListed)
{
    ASSERT_TRUE(signIn());
    std::vector<models::Group> withGlobal = container.read(providers::groupsProvider);
    withGlobal.push_back(groupOf("GLOBAL", models::GroupType::Selector, {"Pick", "Auto"}, "Pick"));
    setGroups(withGlobal);
    // Set before the shell is mounted, so the tab sees global mode from its first build and never
    // a change into it.
    setMode(models::Mode::Global);
    showNodes({1280, 720});
    ASSERT_TRUE(rowOf("Pick"));

    setMode(models::Mode::Rule);
    settle();
    EXPECT_TRUE(rowOf("Pick"));
    EXPECT_FALSE(rowOf("p1"));
}

TEST_F(NodesTabTest, BadgesShowTheFigureInTheToneOfTheMeasuredDelay)
{
    ASSERT_TRUE(signIn());
    // Applied before the tab is built, each under the overlay's test URL. A negative delay stands
    // for a failed measurement.
    container.notifier(providers::delayDataSourceProvider)
        ->apply({{"p1", kTestUrl, 640}, {"p2", kTestUrl, 599}, {"p3", kTestUrl, -1}});
    showNodes({1280, 720});
    struct Case {
        const char* text;
        XbDelayBadge::Tone tone;
        unsigned int colour;
    };
    // In the order of p1 to p3. The figures shown are a quarter of the measured delay, cut to a
    // whole number: 640 gives 160, and 599 gives 149 from 149.75. These two delays lie on
    // different sides of the line between slow and fast.
    const Case cases[] = {{"160 ms", XbDelayBadge::Tone::Slow, 0xFFC57F0A},
                          {"149 ms", XbDelayBadge::Tone::Fast, 0xFF4CAF50},
                          {"超时", XbDelayBadge::Tone::Timeout, 0xFFF44336}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(shown(QString::fromUtf8(c.text)));
        EXPECT_EQ(delayToneColor(c.tone), c.colour);
    }
}

TEST_F(NodesTabTest, AGroupOfThousandsBuildsOnlyTheRowsInView)
{
    ASSERT_TRUE(signIn());
    setGroups({groupOf("Many", models::GroupType::Selector, nodesNamed("n", 3000), "n1")});
    showNodes({1280, 720});
    EXPECT_TRUE(shown(QStringLiteral("n1")));
    const std::size_t rows = all<XbNodeRow>().size();
    // A range instead of an exact count, so a change of row height doesn't break the test: more
    // than 10 shows that the list fills the window, fewer than 200 that it doesn't build all 3000.
    EXPECT_GT(rows, 10u);
    EXPECT_LT(rows, 200u);
}

TEST_F(NodesTabTest, AScrolledGroupMovesTheLinesItShowsWithoutRecordingThemAgain)
{
    ASSERT_TRUE(signIn());
    setGroups({groupOf("Many", models::GroupType::Selector, nodesNamed("n", 300), "n1")});
    showNodes({1280, 720});
    // The recorded text pictures by their text, taken before and after the scroll, so that a line
    // drawn anew would differ from its earlier picture.
    const auto before = ::testing::textPictures(view->root().renderView());
    const QRectF wasAt = shown(QStringLiteral("n9"))->bounds;
    view->wheel({800, 400}, QPoint(0, -120));
    settle();
    // Without this check the comparison below would also pass for a list that never moved.
    ASSERT_LT(shown(QStringLiteral("n9"))->bounds.top(), wasAt.top() - 20) << "the list scrolled";
    const auto after = ::testing::textPictures(view->root().renderView());
    // These three lines must be in view both before and after the one wheel step; a longer scroll
    // would take them out of the maps.
    for (const QString name : {"n7", "n9", "n12"}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(before.contains(name) && after.contains(name));
        EXPECT_EQ(after.at(name), before.at(name));
    }
}

TEST_F(NodesTabTest, ARefreshHoldsTheNextForAMinuteAndCountsDown)
{
    ASSERT_TRUE(signIn());
    showNodes({1280, 720});
    // Taps and draws one frame without settling. tapText would spend 1.2 s of the virtual clock
    // and the exact seconds in the labels below would be off.
    const auto press = [this](const QString& label) {
        const auto found = shown(label);
        ASSERT_TRUE(found) << label.toStdString();
        view->tap(found->bounds.center());
        view->pump();
    };
    // The test panel serves no subscription: the sync fails, and the throttle starts anyway.
    press(QStringLiteral("刷新节点"));
    // The panel's answer comes in real time while the virtual clock stands still, so the label
    // reads exactly 60s however long the wait takes. The pump inside is needed for the new label
    // to be drawn.
    test_support::processUntil([&] {
        view->pump();
        return shown(QStringLiteral("刷新节点 60s")).has_value();
    });
    EXPECT_TRUE(shown(QStringLiteral("刷新失败，请稍后重试")));
    // A sync that merely failed says nothing about the plan, so no status is recorded for the
    // account.
    EXPECT_EQ(container.read(subscriptionSyncStatusProvider), std::nullopt);
    timers.advance(10s);
    view->pump();
    // 60 less the 10 seconds just passed. The held button still takes the tap, but answers with a
    // message instead of a new sync.
    press(QStringLiteral("刷新节点 50s"));
    EXPECT_TRUE(shown(QStringLiteral("节点刚刷新过，请稍后再试")));
    // Together with the 10 s above this makes up the full minute.
    timers.advance(50s);
    settle();
    // A reply that landed while the view drained may have asked for a frame more; what must
    // be gone is the countdown, so the asked frames are drawn first.
    for (int frame = 0; frame < 10 && view->scheduler().hasScheduledFrame(); ++frame) {
        view->advance(std::chrono::milliseconds(16));
        view->pump();
    }
    EXPECT_TRUE(shown(QStringLiteral("刷新节点")));
    // The countdown's timer must be gone, not just its label; a timer that went on ticking would
    // still be pending.
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(NodesTabTest, TheRefreshKeepsItsPlaceInTheHeaderWhenTheListEmpties)
{
    ASSERT_TRUE(signIn());
    showNodes({1600, 900});
    // The place of the button while the list has nodes, to be compared once the list has given way
    // to the notice.
    const auto listed = shown(QStringLiteral("刷新节点"));
    ASSERT_TRUE(listed);
    // At the end of the header, over the end of the groups' latency test below it.
    const auto groupTest = shown(QStringLiteral("测延迟"));
    ASSERT_TRUE(groupTest);
    EXPECT_NEAR(listed->bounds.right(), groupTest->bounds.right(), 24);
    ASSERT_FALSE(shown(QStringLiteral("当前套餐流量已用尽")));
    // Puts the outcome in directly, without a sync, stamped with the current session's revision as
    // a real refresh does.
    container.notifier(subscriptionSyncStatusProvider)
        ->record(XbSyncOutcome::TrafficExhausted, auth()->sessionRevision());
    settle();
    ASSERT_TRUE(shown(QStringLiteral("当前套餐流量已用尽")));
    const auto emptied = shown(QStringLiteral("刷新节点"));
    ASSERT_TRUE(emptied);
    // Compared exactly, with no tolerance: the button must not shift at all when the content below
    // it changes.
    EXPECT_EQ(emptied->bounds, listed->bounds);
}

TEST_F(NodesTabTest, AnExpiredOutcomeIsToldAndRecordedForTheSignIn)
{
    // A refused download, not a refused subscription request: the sync gets past the first route
    // and reads the reason from the 403 body.
    serveSubscription(xboard::testing::Script::json({{"code", "40304"}}, 403));
    ASSERT_TRUE(signIn());
    showNodes({1280, 720});
    ASSERT_TRUE(tapText(QStringLiteral("刷新节点")));
    test_support::processUntil([&] {
        view->pump();
        return shown(QStringLiteral("套餐已过期，请前往续费 / 购买")).has_value();
    });
    // One request, so the refusal wasn't followed by a retry.
    EXPECT_EQ(panel.hits(kDownloadRoute), 1);
    const std::optional<SubscriptionSyncStatus> status =
        container.read(subscriptionSyncStatusProvider);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->outcome, XbSyncOutcome::SubscriptionExpired);
    // The outcome belongs to the session that asked for it; the revision is what ties the two
    // together.
    EXPECT_EQ(status->revision, auth()->sessionRevision());
    EXPECT_TRUE(shown(QStringLiteral("当前无可用线路")));
}

TEST_F(NodesTabTest, ATapWhileARefreshRunsDoesNothing)
{
    // The download never answers by itself, which keeps the refresh running until releaseHangs.
    serveSubscription(xboard::testing::Script::hanging());
    ASSERT_TRUE(signIn());
    showNodes({1280, 720});
    // No settling here either: the test needs the tab as it is while the refresh runs.
    const auto press = [this](const QString& label) {
        const auto found = shown(label);
        ASSERT_TRUE(found) << label.toStdString();
        view->tap(found->bounds.center());
        view->pump();
    };
    press(QStringLiteral("刷新节点"));
    // Once the download has been asked for, the refresh has made its subscription request and
    // waits on the hanging answer, so the count taken next is a steady base.
    test_support::processUntil([&] { return panel.hits(kDownloadRoute) == 1; });
    view->pump();
    // The account card reads the same route: only the refresh's own requests are counted.
    const int asked = panel.hits(kSubscribeRoute);
    press(QStringLiteral("刷新中…"));
    // Gives a second refresh, if the tap had started one, time to reach the panel before the hits
    // are compared.
    settle();
    EXPECT_EQ(panel.hits(kSubscribeRoute), asked);
    EXPECT_FALSE(shown(QStringLiteral("节点刚刷新过，请稍后再试")));
    EXPECT_TRUE(shown(QStringLiteral("刷新中…")));

    // Ends the first refresh. The counts afterwards show that the tap wasn't queued up to run
    // later either.
    panel.releaseHangs();
    test_support::processUntil([&] {
        view->pump();
        return shown(QStringLiteral("刷新节点 60s")).has_value();
    });
    EXPECT_EQ(panel.hits(kSubscribeRoute), asked);
    EXPECT_EQ(panel.hits(kDownloadRoute), 1);
}

TEST_F(NodesTabTest, AUsedUpPlanBuysATrafficPackForItselfAndOneWithoutAPlanIdGoesToThePlans)
{
    struct Case {
        const char* name;
        xboard::testing::Json planId;
        bool resetPage;
    };
    const Case cases[] = {{"with its plan", 1, true}, {"without a plan id", nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        xboard::testing::Json subscribe = xboard::testing::TestPanel::defaultBody(kSubscribeRoute);
        // Scripted before the sign-in, since the shell loads the subscription for the new session.
        subscribe["data"]["plan_id"] = c.planId;
        subscribe["data"]["u"] = 0;
        // With u at 0 and d equal to transfer_enable, the plan is used up to the last byte.
        subscribe["data"]["d"] = subscribe["data"]["transfer_enable"];
        panel.script(kSubscribeRoute, xboard::testing::Script::json(subscribe));
        // Each case gets a token of its own, so the second one starts a new session instead of
        // keeping the first one's subscription.
        ASSERT_TRUE(signIn(std::string("token-") + c.name));
        // Without a plan id the panel's figures never count as used up: the sync says so.
        if (c.planId.is_null())
            container.notifier(subscriptionSyncStatusProvider)
                ->record(XbSyncOutcome::TrafficExhausted, auth()->sessionRevision());
        showNodes({1280, 720});
        test_support::processUntil([&] {
            view->pump();
            return shown(QStringLiteral("购买流量包")).has_value();
        });
        ASSERT_TRUE(tapText(QStringLiteral("购买流量包")));
        // Pages pushed over the shell lie below m_root, so all<T>() sees them. Each case expects
        // one of the two pages and none of the other.
        const std::vector<const ResetTrafficPage*> resets = all<ResetTrafficPage>();
        EXPECT_EQ(resets.size(), c.resetPage ? 1u : 0u);
        if (c.resetPage && !resets.empty()) {
            EXPECT_EQ(resets.front()->planId(), 1);
            EXPECT_EQ(resets.front()->planName(), std::optional<std::string>("基础套餐"));
        }
        EXPECT_EQ(all<PlanListPage>().size(), c.resetPage ? 0u : 1u);
    }
}

TEST_F(NodesTabTest, TheHomeTabsLineOpensTheTabOnItsNodeCentredAtEveryRequest)
{
    ASSERT_TRUE(signIn());
    setGroups({groupOf("Many", models::GroupType::Selector, nodesNamed("n", 1000), "n1"),
               groupOf("Few", models::GroupType::Selector, {"f1", "f2"}, "f1")});
    std::function<void(std::string, std::string)> open;
    showNodes({1280, 720}, homeOpening(open));
    // The tab's builder runs for Home as well, which is what fills `open`; going back there also
    // makes the request start from another tab.
    ASSERT_TRUE(tapText(QStringLiteral("首页")));
    ASSERT_TRUE(open);
    // The list lies below the tab's header, so its middle is taken as y = 400 in the 720 high
    // window, with 120 pixels allowed either way. A row that isn't drawn counts as not centred.
    const auto centred = [this](const QString& name) {
        const auto row = shown(name);
        return row && std::abs(row->bounds.center().y() - 400) < 120;
    };
    // n700 is far below the first rows and isn't built yet when the request comes, so the list has
    // to work out where it will lie.
    open("Many", "n700");
    settle();
    EXPECT_TRUE(centred(QStringLiteral("n700")));
    // The same node again, after the list was moved away from it.
    for (int turn = 0; turn < 8; ++turn)
        view->wheel({800, 400}, QPoint(0, 1200));
    settle();
    // Makes sure that the wheel really moved the node away; otherwise the second request would
    // have nothing to do.
    ASSERT_FALSE(shown(QStringLiteral("n700")));
    ASSERT_TRUE(tapText(QStringLiteral("首页")));
    // The same group and node as before: each request must scroll, even when its values haven't
    // changed.
    open("Many", "n700");
    settle();
    EXPECT_TRUE(centred(QStringLiteral("n700")));
}

TEST_F(NodesTabTest, AnEndedGroupTestCoolsEveryGroupsButtonDownForAMinute)
{
    ASSERT_TRUE(signIn());
    showNodes({1280, 720});
    // The group button's label while it cools down, or none.
    const auto cooldown = [this]() -> std::optional<test_support::ShownText> {
        for (const test_support::ShownText& text : test_support::shownTexts(*view))
            if (text.text.startsWith(QStringLiteral("测延迟 ")))
                return text;
        return std::nullopt;
    };
    ASSERT_TRUE(tapText(QStringLiteral("Spread")));
    ASSERT_TRUE(tapText(QStringLiteral("测延迟")));
    // The nodes lead nowhere: every measurement ends without a figure.
    test_support::processUntil([&] {
        view->pump();
        return cooldown().has_value();
    });
    ASSERT_TRUE(cooldown());
    EXPECT_EQ(cooldown()->text, QStringLiteral("测延迟 60s"));
    timers.advance(1s);
    view->pump();
    EXPECT_EQ(cooldown()->text, QStringLiteral("测延迟 59s"));
    // The core answers such a test with 0: a failure, not a measurement still under way.
    EXPECT_EQ(nodesTabSpinners(), 0u);

    // Another group's button counts down the same minute and says why it does nothing.
    ASSERT_TRUE(tapText(QStringLiteral("Pick")));
    ASSERT_TRUE(cooldown());
    EXPECT_EQ(cooldown()->text, QStringLiteral("测延迟 58s"));
    // Tapped without settling, so the message is read before virtual time moves on.
    view->tap(cooldown()->bounds.center());
    view->pump();
    EXPECT_TRUE(
        shown(QStringLiteral("延迟刚刚测试过，请勿频繁测试，您可以点击单个节点进行测试延迟")));
    // 2.2 s have gone by already, so another 58 carry the clock past the full minute.
    timers.advance(58s);
    settle();
    EXPECT_FALSE(cooldown());
    EXPECT_TRUE(shown(QStringLiteral("测延迟")));
    // Nothing may be left running: a countdown that kept its timer or went on asking for frames
    // would show here.
    EXPECT_TRUE(view->isIdle());
}

TEST_F(NodesTabTest, OnAndroidTheNarrowTabPagesThroughTheGroupsWithTheirTestInTheHeader)
{
    ASSERT_TRUE(signIn());
    // A width of 600 lies below the limit for the rail, and on Android the narrow tab shows its
    // groups as pages.
    showNodes({600, 720}, &xbShellTab, lumiq::TargetPlatform::Android);
    ASSERT_EQ(all<widgets::GroupTabs>().size(), 1u);
    // The name of the group that the header's test button would measure, or an empty string when
    // there is no such button, which then fails the comparison.
    const auto headerGroup = [this]() -> std::string {
        for (const XbGroupDelayButton* button : all<XbGroupDelayButton>())
            if (button->form() == XbDelayActionForm::Header)
                return button->group().name;
        return {};
    };
    EXPECT_EQ(headerGroup(), "Pick");
    // The pages carry no test button of their own: the header's is theirs.
    for (const XbGroupDelayButton* button : all<XbGroupDelayButton>())
        EXPECT_EQ(button->form(), XbDelayActionForm::Header);

    // Changing the page must also move the header's button to the new group, or it would test one
    // group while another is shown.
    ASSERT_TRUE(tapText(QStringLiteral("Backup")));
    EXPECT_EQ(headerGroup(), "Backup");
    // Neighbouring pages may be mounted too, so Backup is looked for among the groups instead of
    // being expected alone.
    std::vector<std::string> paged;
    for (const XbNodeGroup* group : all<XbNodeGroup>())
        paged.push_back(group->options().group.name);
    EXPECT_NE(std::ranges::find(paged, "Backup"), paged.end());
}

TEST_F(NodesTabTest, OnAndroidAPageKeepsItsScrollUntilTheSignInChanges)
{
    ASSERT_TRUE(signIn());
    setGroups({groupOf("Many", models::GroupType::Selector, nodesNamed("n", 200), "n1"),
               groupOf("Few", models::GroupType::Selector, {"f1", "f2"}, "f1")});
    showNodes({600, 720}, &xbShellTab, lumiq::TargetPlatform::Android);
    // Scrolls far enough that the first node leaves the window; its absence is the sign that a
    // scroll position was kept.
    for (int turn = 0; turn < 4; ++turn)
        view->wheel({300, 400}, QPoint(0, -1200));
    settle();
    ASSERT_FALSE(shown(QStringLiteral("n1")));
    // Away to another page and back, since that is where a page could lose its position.
    ASSERT_TRUE(tapText(QStringLiteral("Few")));
    ASSERT_TRUE(tapText(QStringLiteral("Many")));
    EXPECT_FALSE(shown(QStringLiteral("n1")));

    // Another token makes a new session. The groups stay the same, so it is the change of sign-in
    // alone that sends the list back to its top.
    ASSERT_TRUE(signIn("token-b"));
    settle();
    EXPECT_TRUE(shown(QStringLiteral("n1")));
}

} // namespace
} // namespace xbpanel::testing
