#include "tests/app/xboard/shell/frame/shell_fixture.h"

#include "app/providers/actions/profile_file_resolver.h"
#include "app/providers/actions/rule_sets_port.h"
#include "app/providers/actions/setup_action.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/helper_service_state_provider.h"
#include "app/providers/panel_enabled_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/proxies_page_state.h"
#include "app/providers/route_tracker.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/runtime_value.h"
#include "app/providers/screen_actions.h"
#include "app/providers/settings_holders.h"
#include "app/settings/app_path.h"
#include "app/xboard/pages/plans/plan_renew_loader.h"
#include "app/xboard/pages/plans/reset_traffic_page.h"
#include "app/xboard/providers/home_latency.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/xb_exit_ip_provider.h"
#include "app/xboard/providers/xb_update_providers.h"
#include "app/xboard/services/release_http_client.h"
#include "app/xboard/shell/tabs/home/home_card_holders.h"
#include "app/xboard/shell/tabs/home/home_guest_banner.h"
#include "app/xboard/shell/tabs/home/home_hero_card.h"
#include "app/xboard/shell/tabs/home/xb_connect_orb.h"
#include "app/xboard/shell/tabs/home/xb_orb_core.h"
#include "app/xboard/shell/tabs/home/xb_orb_rings.h"

#include "app/xboard/shell/chrome/xb_content_header.h"
#include "app/xboard/shell/chrome/xb_nav_items.h"
#include "app/xboard/shell/chrome/xb_nav_rail.h"
#include "app/xboard/shell/chrome/xb_wall_clock.h"
#include "app/xboard/shell/tabs/home/xb_speed_card.h"
#include "app/xboard/view_models/country_labels.h"
#include "app/xboard/view_models/rate_text.h"
#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/semantics.h"

#include "tests/support/core/standin_proxy_fixture.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/providers/fake_store_feed.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/toggles/switch.h"

#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/media_facts.h"

namespace xbpanel::testing {
namespace {

using namespace std::chrono_literals;
using core::CoreMethod;

// Below the 840 at which the tab changes its arrangement, however much of it the rail takes.
constexpr QSizeF kMobile{600, 720};
// Leaves the tab its wide arrangement as long as the rail takes at most 440, since 1280 - 440 =
// 840.
constexpr QSizeF kDesktop{1280, 720};

// Passes every call to the stand-in core and remembers the listener switches that went out.
class SwitchLog final : public core::CoreHandlerInterface {
public:
    // Keeps a reference, so the wrapped core has to outlive the log.
    explicit SwitchLog(core::CoreHandlerInterface& core) : m_core(core) {}

    QCoro::Task<records::Json> invoke(CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        // Noted before the call is passed on, so a switch the core then fails still counts as
        // sent.
        if (method == CoreMethod::ListenerStart || method == CoreMethod::ListenerStop)
            switches.push_back(method);
        return m_core.invoke(method, std::move(arguments), timeout);
    }
    // Starting or restarting the core process is no listener switch and stays out of the log.
    QCoro::Task<core::CoreLifecycleResult> start() override { return m_core.start(); }
    QCoro::Task<core::CoreLifecycleResult> restart() override { return m_core.restart(); }

    // In the order of the calls. The log outlives a test, so SetUp empties it.
    std::vector<CoreMethod> switches;

private:
    core::CoreHandlerInterface& m_core;
};

// The way out on loopback: an address echo placing the caller in Dubai, which can be made to
// fail, and the page the core's latency test asks for.
class HomeEcho {
public:
    HomeEcho()
    {
        server.server.Get("/ip", [this](const httplib::Request&, httplib::Response& response) {
            // Read anew for each request, so a test can flip it while the server runs. The body
            // stays the same, which leaves the status alone to tell a failure.
            response.status = failing ? 500 : 200;
            response.set_content(R"({"ip":"203.0.113.9","country_code":"ae"})", "application/json");
        });
        server.server.Get(
            "/generate_204",
            [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
        // Started after both routes are registered, so no request can arrive before its handler.
        server.start();
    }

    network_test::LocalHttpServer server;
    // Atomic because the test's thread writes it while the server's thread reads it.
    std::atomic<bool> failing = false;
};

// One core for the suite, which its tests leave disconnected. FIXME: a second stand-in core
// started in this program after a connect through the shell never reached its pipe ("pipe
// failed"); the cause is not found yet, so the suite shares one.
struct HomeStandin {
    // Declared before the log, which refers to its handler and must be destroyed first.
    core_test::StandinCore standin;
    SwitchLog log{standin.handler};
    // Stands in for the stored profiles when a suite takes its lines from the core; SetUp and the
    // setup action write to it.
    providers::FakeStoreFeed<providers::Profiles> profiles;
    HomeEcho echo;
    // The running test's clock, which the exit address probes time out on.
    reactive::TimerService* timers = nullptr;
};

// A subscription profile with one group of two nodes, its choice at the first.
constexpr const char* kHomeProfile = R"(mixed-port: 0
proxies:
  - {name: "🇯🇵", type: socks5, server: 127.0.0.1, port: 1}
  - {name: 东京 02, type: socks5, server: 127.0.0.1, port: 2}
proxy-groups:
  - {name: 节点选择, type: select, hidden: false, proxies: ["🇯🇵", 东京 02]}
rules:
  - MATCH,节点选择
)";

// What of the world a suite takes from the stand-in core and the loopback echo rather than
// fixed values.
struct HomeWorld {
    // When false, the tab gets the fixed group of homeGroups() and an empty selection, and no
    // profile is loaded into the core.
    bool linesFromCore = false;
    // When false, the exit address reads as failed from the start and no request is made.
    bool exitFromEcho = false;
};

// The group has a name but no nodes, so the tab finds no line in use.
models::ProxiesTabState homeGroups()
{
    models::Group group;
    group.name = "节点选择";
    return {models::GroupsState({group}), std::nullopt};
}

// The base of the fixtures below, which pass it further overrides and choose their HomeWorld. Its
// members are rebuilt for each test, while what hangs on s_standin carries over.
class HomeTabTest : public ShellFixture {
protected:
    // The fixture's size fits the widest window a test here asks for, a tab of 2400 beside the
    // rail.
    explicit HomeTabTest(std::vector<reactive::Override> more = {}, HomeWorld world = {})
        : ShellFixture(homeOverrides(std::move(more), world),
                       QSizeF(XbNavRail::kWidth + 2400, 720)),
          m_world(world)
    {}

    // Static because it runs while the base class is still to be constructed, so it may not touch
    // members. It reads s_standin, which SetUpTestSuite has created by then.
    static std::vector<reactive::Override> homeOverrides(std::vector<reactive::Override> more,
                                                         HomeWorld world)
    {
        // The log, not the bare handler, goes into the container, so the calls the app makes
        // through this provider pass through it.
        more.push_back(providers::coreHandlerProvider.overrideWithValue(
            static_cast<core::CoreHandlerInterface*>(&s_standin->log)));
        if (world.linesFromCore) {
            more.push_back(providers::profilesFeedProvider.overrideWithValue(
                static_cast<providers::StoreFeed<providers::Profiles>*>(&s_standin->profiles)));
        } else {
            // The groups and the selection are fixed together, since a selection from elsewhere
            // could name a node this world lacks.
            more.push_back(providers::proxiesTabStateProvider.overrideWithValue(homeGroups()));
            more.push_back(providers::selectedMapProvider.overrideWithValue(
                records::OrderedMap<std::string, std::string>{}));
        }
        if (world.exitFromEcho) {
            more.push_back(xbExitIpProbeFactoryProvider.overrideWithValue(
                std::make_shared<const XbExitIpProbeFactory>([] {
                    // Runs when a probe is wanted, not when the override is made. The timers are
                    // therefore dereferenced late, after SetUp has pointed them at the running
                    // test.
                    return std::make_unique<XbExitIpProbe>(
                        std::shared_ptr<BoundedHttpClient>(createReleaseHttpClient()),
                        *s_standin->timers,
                        XbExitIpProbe::Options{.sources = {{QUrl(QString::fromStdString(
                                                                s_standin->echo.server.url("/ip"))),
                                                            "ip", "country_code"}}});
                })));
        } else {
            more.push_back(homeIpStatusProvider.overrideWithValue(XbIpStatus{.failed = true}));
        }
        return more;
    }

    void SetUp() override
    {
        ShellFixture::SetUp();
        s_standin->timers = &timers;
        container.notifier(providers::screenActionsProvider)->setState({.setup = &setup});
        if (m_world.linesFromCore) {
            // Writes a changed profile back to the feed, so an edit made through the tab can be
            // read again. The feed then holds that one profile and no other.
            storeProfile = [](const models::Profile& profile) {
                s_standin->profiles.set({profile});
            };
            // The id 1 given here is the one made current below; a different number would leave
            // the tab without a current profile.
            models::Profile profile = models::Profile::create(1, "我的套餐");
            // Has to match the group's name in kHomeProfile, or the current group would not be
            // found among the core's groups.
            profile.currentGroupName = "节点选择";
            s_standin->profiles.set({profile});
            container.notifier(providers::currentProfileIdProvider)->setState(1);
            s_standin->standin.setup(kHomeProfile);
            // Waits for the groups to arrive, after the core was given its profile, so a test's
            // first frame already has its lines.
            test_support::resultOf(proxies.updateGroups());
        }
        // A subscription that arrived would be written to its cache on a pool thread whose end
        // asks the panel service, which a test that ended first has taken down.
        panel.script("GET /api/v1/user/getSubscribe", xboard::testing::Script::hanging());
        // Drops the switches that earlier tests left in the shared log.
        core.switches.clear();
        // The default mixed port is shared by every test that runs beside this one.
        const int mixedPort = core_test::freePort();
        // The update works on a copy of the current overlay, so the fields other than the port and
        // the test address keep their values. Latency tests then ask the loopback page and need no
        // outside network.
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([mixedPort](const models::PatchQueltConfig& current) {
                models::PatchQueltConfig overlay = current;
                overlay.mixedPort = mixedPort;
                overlay.testUrl = s_standin->echo.server.url("/generate_204");
                return overlay;
            });
    }

    // Both suites of this file share the one core, which ends with the program.
    static void SetUpTestSuite()
    {
        // Inherited by the derived fixtures and run once for each of these suites; the check keeps
        // the core made by the first.
        if (!s_standin)
            s_standin = std::make_unique<HomeStandin>();
    }

    // Empty until the first suite is set up. The constructor and the reference below rely on it
    // being there.
    inline static std::unique_ptr<HomeStandin> s_standin;
    SwitchLog& core = s_standin->log;
    HomeWorld m_world;
    // Puts the data and the cache below the test's own folder. The inner lambdas look the folder
    // up when they are called.
    settings::AppPath paths{[this] {
        settings::PlatformFolders folders;
        folders.applicationSupport = [this] { return std::optional(folder.filePath("data")); };
        folders.applicationCache = [this] { return std::optional(folder.filePath("cache")); };
        return folders;
    }()};
    providers::ProfileFileResolver files{container};
    providers::UnpreparedRuleSets ruleSets;
    // Holds on to paths, files and ruleSets, which are declared above it so that they are
    // constructed earlier and destroyed later.
    providers::SetupAction setup{
        container, debouncer, global,
        providers::SetupActionPorts{
            paths, proxies, files, ruleSets,
            []() -> QCoro::Task<core::AuthorizeCode> { co_return core::AuthorizeCode::None; },
            []() -> QCoro::Task<bool> { co_return true; },
            [](std::string) -> QCoro::Task<profile_build::SubscriptionResponse> {
                // With no co_ keyword this is a plain function, so an unexpected download throws
                // at the call itself, before any task exists.
                throw std::logic_error("the home tab never downloads a profile");
            },
            [](const models::Profile& profile) { s_standin->profiles.set({profile}); }}};

    // The shell with the Home tab alone, so that what the tests count and wait for is its own.
    void showHome(QSizeF size)
    {
        show(size, [](int index, const XbTabInputs& inputs) -> toolkit::ComponentPtr {
            // Other tabs become empty boxes, so their texts, tickers and repaints cannot enter the
            // counts.
            if (index == kXbHomeTab)
                return xbShellTab(index, inputs);
            return toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt);
        });
    }

    // The panel boots once the user agreed in the welcome dialog.
    void bootPanel()
    {
        // The agreement is stored before the ready mark is set, so both conditions hold once the
        // panel looks at them.
        container.notifier(providers::appSettingProvider)
            ->update([](models::AppSettingProps settings) {
                settings.acceptedDisclaimerVersion = 1;
                return settings;
            });
        container.notifier(bootstrapReadyProvider)->markTrue();
    }

    // For an element that is mounted and draws through a box; neither is checked.
    [[nodiscard]] toolkit::RenderBox& boxOf(toolkit::Element* element)
    {
        return *static_cast<toolkit::RenderBox*>(element->findRenderObject());
    }
    // In window coordinates, with scales on the way applied. Taps aim by it and coreScale()
    // measures by it.
    [[nodiscard]] QRectF boundsOf(toolkit::Element* element)
    {
        toolkit::RenderBox& box = boxOf(element);
        return box.transformTo(nullptr).mapRect(QRectF(QPointF(), box.size()));
    }
    // Pumps a single frame and does not settle, so a caller can still look at the states on the
    // way. The assertion leaves this helper alone, and the calling test goes on.
    void tapOrb()
    {
        const auto orbs = all<XbConnectOrb>();
        ASSERT_EQ(orbs.size(), 1u);
        view->tap(boundsOf(orbs.front().second).center());
        view->pump();
    }
    // Counts whole texts that are equal, so a number within a longer text does not count.
    [[nodiscard]] int shownCount(const QString& text)
    {
        int count = 0;
        for (const auto& shown : test_support::shownTexts(*view))
            count += shown.text == text ? 1 : 0;
        return count;
    }
    // Empty unless there is exactly one ring, so a comparison with a state fails when the ring is
    // missing or doubled.
    [[nodiscard]] std::optional<XbConnState> ringState()
    {
        const auto rings = all<XbProgressRing>();
        if (rings.size() != 1)
            return std::nullopt;
        return rings.front().first->state();
    }
    // The orb core's drawn scale: the pop's, as the press is not held.
    [[nodiscard]] double coreScale()
    {
        const auto cores = all<XbOrbCore>();
        EXPECT_EQ(cores.size(), 1u);
        // The drawn width includes the scale and the diameter does not: 90 drawn for a diameter of
        // 100 gives 0.9.
        return boundsOf(cores.front().second).width() / cores.front().first->diameter();
    }
    // While the core client runs, its run-time ticker keeps a timer of its own; a tick must not
    // rebuild the tab.
    void expectAtRest()
    {
        // A full second lets a once-a-second tick pass. After it neither a frame may be waiting
        // nor an animation be running.
        view->advance(1s);
        EXPECT_FALSE(view->scheduler().hasScheduledFrame());
        EXPECT_EQ(view->scheduler().activeTickerCount(), 0);
    }
    [[nodiscard]] models::Mode overlayMode()
    {
        return container.read(providers::patchQueltConfigProvider).mode;
    }
    // Goes through the provider's holder, so its rules on which modes may be stored apply here
    // too.
    void setOverlayMode(models::Mode mode)
    {
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([mode](const models::PatchQueltConfig& current) {
                models::PatchQueltConfig overlay = current;
                overlay.mode = mode;
                return overlay;
            });
    }
    // Asks for the button flag as well as the label, since other semantics may carry the same
    // words. The first match in the tree is returned, or null when there is none.
    [[nodiscard]] toolkit::Element* button(const QString& label)
    {
        for (const auto& [semantics, element] : all<toolkit::Semantics>())
            if (semantics->data().label == label && semantics->data().isButton)
                return element;
        return nullptr;
    }
    // Looks at both mode pills, so an empty list means no mode is chosen and two entries would
    // mean the choice is ambiguous.
    [[nodiscard]] std::vector<QString> selectedModes()
    {
        std::vector<QString> selected;
        for (const auto& [semantics, element] : all<toolkit::Semantics>())
            if (semantics->data().isSelected == true &&
                (semantics->data().label == QStringLiteral("智能") ||
                 semantics->data().label == QStringLiteral("全局")))
                selected.push_back(semantics->data().label);
        return selected;
    }
    [[nodiscard]] bool drawsModeIndicator()
    {
        // The indicator is recognised by its key, as it has no text to look for.
        const toolkit::Key indicator = toolkit::Key::value(std::string("xb-mode-indicator"));
        for (const auto& [component, element] : all<toolkit::Component>())
            if (component->key() == indicator)
                return true;
        return false;
    }
    // The colour the last-painted text reading `text` is drawn in.
    [[nodiscard]] std::optional<toolkit::Color> colourOf(const QString& text)
    {
        // Later matches overwrite earlier ones; the result stays empty when the text is not drawn.
        std::optional<toolkit::Color> colour;
        const std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at))
                if (paragraph->text().toPlainText() == text)
                    colour = paragraph->text().style.color;
            at.visitChildren(visit);
        };
        visit(view->root().renderView());
        return colour;
    }
    void reduceMotion()
    {
        // Starts from the view's present facts, so the size and the other facts are kept. The
        // setting lasts until the facts are set again.
        toolkit::MediaFacts facts = view->root().mediaFacts();
        facts.disableAnimations = true;
        view->setMediaFacts(facts);
    }
};

// Window widths are given as the rail plus the tab, because the tab's own width is what decides.
// The first part stands on both sides of 840, the second on both sides of 1680 and 2400.
TEST_F(HomeTabTest, TheTabsOwnWidthChoosesTheArrangementAndTheContentWidth)
{
    bootPanel();
    const double rail = XbNavRail::kWidth;
    showHome(QSizeF(rail + 839, 720));
    EXPECT_TRUE(all<XbContentHeader>().empty());
    EXPECT_EQ(all<XbConnectOrb>().front().first->options().labels, XbOrbLabels::Inside);
    resize(QSizeF(rail + 840, 720));
    EXPECT_EQ(all<XbContentHeader>().size(), 1u);
    EXPECT_EQ(all<XbConnectOrb>().front().first->options().labels, XbOrbLabels::Below);

    // The hero column takes 56 of 100 shares of the content less the gap between the columns.
    const struct {
        double tab;
        double content;
    } cases[] = {{1679, 1000}, {1680, 1240}, {2399, 1240}, {2400, 1480}};
    // At 1679 the content is 1000 wide and at 1680 it is 1240; it keeps that up to 2399 and
    // becomes 1480 at 2400.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.tab);
        resize(QSizeF(rail + row.tab, 720));
        const auto heroes = all<HomeHeroCard>();
        ASSERT_EQ(heroes.size(), 1u);
        // For a content of 1000 the hero takes (1000 - 22) * 0.56 = 547.68, for 1240 it takes
        // 682.08 and for 1480 it takes 816.48.
        EXPECT_NEAR(boxOf(heroes.front().second).size().width(), (row.content - 22) * 0.56, 1);
    }
}

// Nobody signs in here, although the panel has booted, so the locked orb comes from the missing
// login and not from the booting state.
TEST_F(HomeTabTest, AGuestSeesTheLockedOrbAndATapAsksForALoginInstead)
{
    bootPanel();
    showHome(kMobile);
    EXPECT_EQ(all<HomeGuestBanner>().size(), 1u);
    EXPECT_EQ(all<XbConnectOrb>().front().first->options().viewer, XbOrbViewer::Guest);
    EXPECT_TRUE(shows(QStringLiteral("未登录")));
    EXPECT_TRUE(shows(QStringLiteral("点击登录")));
    EXPECT_TRUE(shows(QStringLiteral("登录后开启加密保护")));

    tapOrb();
    settle();
    EXPECT_TRUE(shows(QStringLiteral("请先登录账号后再连接")));
    // The notice alone would not show that the tap was held back; the empty log does.
    EXPECT_TRUE(core.switches.empty());

    // The banner opens the login.
    ASSERT_TRUE(tapText(QStringLiteral("登录解锁全部功能")));
    EXPECT_TRUE(shows(QStringLiteral("登录后同步你的专属节点")));
}

TEST_F(HomeTabTest, TheKeyboardFocusesTheOrbShowsItsRingAndEnterPressesIt)
{
    bootPanel();
    showHome(kMobile);
    // The cut-out reaches 6 beyond the orb on each side, so a ring drawn around its edge falls
    // inside the picture.
    const QRect orb =
        boundsOf(all<XbConnectOrb>().front().second).toAlignedRect().adjusted(-6, -6, 6, 6);
    const QImage unfocused = view->render().copy(orb);
    const toolkit::FocusNode* focused = nullptr;
    // The number of stops before the orb is left open. Eight presses bound the search, so an orb
    // that cannot be reached fails the test and does not hang it.
    for (int press = 0; press < 8 && !focused; ++press) {
        view->pressKey(Qt::Key_Tab);
        settle();
        const toolkit::FocusNode* now = view->root().focusManager().primaryFocus();
        if (now && now->debugLabel() == "connect orb")
            focused = now;
    }
    ASSERT_NE(focused, nullptr) << "Tab reaches the orb";
    // Both pictures cut out the same rectangle, so the difference lies at the orb and not
    // elsewhere in the tab.
    EXPECT_NE(view->render().copy(orb), unfocused) << "the focus ring shows on the orb";
    view->pressKey(Qt::Key_Return);
    settle();
    EXPECT_TRUE(shows(QStringLiteral("请先登录账号后再连接"))) << "as a tap does for a guest";
}

// Bounds the repainting by area: whatever the press dirties must lie within the orb as it stood at
// rest.
TEST_F(HomeTabTest, PressingTheOrbRepaintsTheOrbAlone)
{
    // A guest's tab, where no core runs and no traffic sample repaints the speed card.
    bootPanel();
    for (const QSizeF size : {kMobile, kDesktop}) {
        SCOPED_TRACE(size.width());
        showHome(size);
        settle();
        const auto orbs = all<XbConnectOrb>();
        ASSERT_EQ(orbs.size(), 1u);
        // Read before the press, while the orb has its full size. Emptying the dirty areas next
        // leaves the later list to the press alone.
        const QRectF orb = boundsOf(orbs.front().second);
        (void)view->root().takeDirtyAreas();
        view->pointerDown(orb.center());
        // The press is told once the finger has stayed, then shrinks the orb over some frames.
        for (int frame = 0; frame < 16; ++frame)
            view->advance(std::chrono::milliseconds(16));
        // The finger has been down for 16 frames of 16 ms, 256 ms in all.
        const std::vector<QRectF> repainted = view->root().takeDirtyAreas();
        // Without this, a press that repainted nothing would pass the loop below.
        EXPECT_FALSE(repainted.empty());
        for (const QRectF& area : repainted)
            EXPECT_TRUE(orb.adjusted(-1, -1, 1, 1).contains(area))
                << area.x() << ", " << area.y() << " " << area.width() << "x" << area.height();
        // Dragged off before it lifts, the press is no tap.
        view->pointerMove(QPointF(1, 1));
        // Lifting away from the orb keeps the login notice from appearing, so the next size starts
        // from a quiet tab.
        view->pointerUp(QPointF(1, 1));
        settle();
    }
}

// The user is signed in while the panel has not booted, so the refusal of the tap comes from the
// boot and not from a missing login.
TEST_F(HomeTabTest, BeforeThePanelBootsTheOrbPreparesAndIgnoresTaps)
{
    ASSERT_TRUE(signIn());
    showHome(kMobile);
    EXPECT_TRUE(shows(QStringLiteral("准备中")));
    EXPECT_TRUE(shows(QStringLiteral("正在准备服务")));
    EXPECT_EQ(ringState(), XbConnState::Booting);
    tapOrb();
    settle();
    EXPECT_TRUE(core.switches.empty());

    // A core connecting on its own, before anyone asked, reads as preparing too.
    bootPanel();
    settle();
    // Confirms that booting ended the preparing state; otherwise the same words further down would
    // prove nothing.
    EXPECT_TRUE(shows(QStringLiteral("未连接")));
    container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connecting);
    settle();
    EXPECT_TRUE(shows(QStringLiteral("准备中")));
    // The sonar belongs to a connection the user asked for, and no tap has reached the core in
    // this test.
    EXPECT_TRUE(all<XbSonarLayer>().empty());
}

TEST_F(HomeTabTest, ATapConnectsThroughTheStandinCoreWithOnePopAndPausedTapsDisconnect)
{
    bootPanel();
    ASSERT_TRUE(signIn());
    showHome(kDesktop);
    EXPECT_TRUE(shows(QStringLiteral("未连接")));
    EXPECT_DOUBLE_EQ(coreScale(), 1.0);
    expectAtRest();

    tapOrb();
    // The start reaches the core some time after the tap, so the log is awaited before the status
    // is changed.
    ASSERT_TRUE(waitFor([this] { return !core.switches.empty(); }));
    // The core reports that it connects, then that it is through.
    container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connecting);
    settle();
    EXPECT_TRUE(shows(QStringLiteral("连接中")));
    EXPECT_TRUE(shows(QStringLiteral("正在建立加密隧道…")));
    EXPECT_EQ(all<XbSonarLayer>().size(), 1u);
    EXPECT_EQ(ringState(), XbConnState::Connecting);
    container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connected);
    // One frame only: settling here would run the pop to its end before its start could be
    // measured.
    view->pump();
    EXPECT_TRUE(shows(QStringLiteral("已连接")));
    EXPECT_TRUE(all<XbSonarLayer>().empty());
    // Compares the whole log, so a second start from the same tap would show.
    EXPECT_EQ(core.switches, std::vector{CoreMethod::ListenerStart});
    EXPECT_TRUE(shows(QStringLiteral("数据已加密保护")));
    EXPECT_EQ(ringState(), XbConnState::Connected);
    // The pop starts small, overshoots and comes to rest at its end.
    EXPECT_LT(coreScale(), 1.0);
    // A quarter of the way in, the pop is already past its final size.
    view->advance(XbConnectOrb::kPop / 4);
    EXPECT_GT(coreScale(), 1.0);
    // With the quarter before, 1.25 times the pop's length has passed, so it has surely ended.
    view->advance(XbConnectOrb::kPop);
    EXPECT_NEAR(coreScale(), 1.0, 1e-9);
    expectAtRest();

    // On an excluded network the running core pauses: no ring, and a tap disconnects.
    container.notifier(providers::excludeSSIDsProvider)->setState({"office"});
    // The pause needs both halves: a network on the excluded list and the same name as the current
    // one.
    container.notifier(providers::currentSSIDProvider)->setState("office");
    settle();
    EXPECT_TRUE(shows(QStringLiteral("已暂停")));
    EXPECT_TRUE(shows(QStringLiteral("离开此 Wi-Fi 后自动恢复")));
    EXPECT_EQ(ringState(), XbConnState::Paused);
    expectAtRest();
    tapOrb();
    ASSERT_TRUE(waitFor([this] { return shows(QStringLiteral("未连接")); }));
    // Two entries in the whole log: the pause itself sent no switch, and the tap sent a stop, not
    // another start.
    EXPECT_EQ(core.switches, (std::vector{CoreMethod::ListenerStart, CoreMethod::ListenerStop}));
    expectAtRest();
}

// Covers two separate reasons for having no pop: motion is turned off, or the orb is built when
// the connection already stands.
TEST_F(HomeTabTest, NoPopGreetsAConnectionUnderReducedMotionOrOnTheFirstBuild)
{
    bootPanel();
    ASSERT_TRUE(signIn());
    // Set before the tab is shown, so the orb knows of it when the connection comes.
    reduceMotion();
    showHome(kDesktop);
    tapOrb();
    ASSERT_TRUE(waitFor([this] { return shows(QStringLiteral("已连接")); }));
    EXPECT_DOUBLE_EQ(coreScale(), 1.0);
    EXPECT_EQ(view->scheduler().activeTickerCount(), 0);

    // Shown afresh while connected, the orb starts at rest.
    view->setContent(toolkit::ConstrainedBox::sized(0, 0));
    // This frame removes the old orb, so the next one is built without any memory of a
    // disconnected state.
    view->pump();
    toolkit::MediaFacts facts = view->root().mediaFacts();
    // Motion is allowed again, so a scale of 1 below is due to the first build and not to the
    // setting.
    facts.disableAnimations = false;
    view->setMediaFacts(facts);
    showHome(kDesktop);
    EXPECT_DOUBLE_EQ(coreScale(), 1.0);
    expectAtRest();
    // Disconnects, as the next test uses the same core.
    tapOrb();
    ASSERT_TRUE(waitFor([this] { return shows(QStringLiteral("未连接")); }));
}

// The failure is placed in applying the profile, so the tap is accepted and the start then comes
// to nothing.
TEST_F(HomeTabTest, AStartTheRunningSwitchRefusesToastsAndLeavesTheOrbDisconnected)
{
    bootPanel();
    ASSERT_TRUE(signIn());
    // The profile the start applies is refused.
    applier.result = false;
    showHome(kMobile);
    tapOrb();
    ASSERT_TRUE(waitFor(
        [this] { return shows(QStringLiteral("连接失败，请重试；如持续失败，请联系客服。")); }));
    // The orb has to return to its resting words, from which the user can try again.
    EXPECT_TRUE(shows(QStringLiteral("未连接")));
}

// Walks through the cards first as a guest and then signed in, with the same measurement both
// times, so the login makes the difference.
TEST_F(HomeTabTest, TheCardsShowTheRatesTheLatencyForTheSignedInAndTheLineInUse)
{
    bootPanel();
    showHome(kDesktop);
    // No traffic sample yet: both rates read zero kilobits.
    EXPECT_EQ(shownCount(QStringLiteral("0")), 2);
    // The unit is a text of its own with a leading space, one for each of the two rates.
    EXPECT_EQ(shownCount(QStringLiteral(" Kbps")), 2);
    // A guest sees no latency, even after a measurement.
    auto latency = container.notifier(homeLatencyProvider);
    // The completion hands back what beginMeasurement() returned, which ties the value to that
    // measurement.
    latency->complete(latency->beginMeasurement(), 412);
    settle();
    EXPECT_TRUE(shows(QStringLiteral("--")));
    EXPECT_FALSE(shows(QStringLiteral("当前线路")));
    // Comes from the fixed failed status in homeOverrides(), not from a request.
    EXPECT_TRUE(shows(QStringLiteral("检测失败")));

    ASSERT_TRUE(signIn());
    settle();
    // Measures once more after the login, so the value read next was completed for a signed-in
    // user.
    latency->complete(latency->beginMeasurement(), 412);
    settle();
    // The card shows 103 for a measured 412, a quarter of it, and not the raw delay.
    EXPECT_TRUE(shows(QStringLiteral("103")));
    // The fixed group has no nodes, so there is a group but no line to name.
    EXPECT_TRUE(shows(QStringLiteral("未选择线路")));
    EXPECT_TRUE(shows(QStringLiteral("连接后自动优选")));
}

// Uses the number of elements in the card as a ceiling for the rebuilds that one sample may cause.
TEST_F(HomeTabTest, ATrafficSampleRebuildsTheSpeedCardAlone)
{
    bootPanel();
    ASSERT_TRUE(signIn());
    // Doubled before each sample, 2000 for the first size and 4000 for the second, so a sample
    // differs from the last one and the card has something to change.
    double rate = 1000;
    for (const QSizeF size : {kMobile, kDesktop}) {
        SCOPED_TRACE(size.width());
        showHome(size);
        const auto cards = all<XbSpeedCard>();
        ASSERT_EQ(cards.size(), 1u);
        long long inCard = 0;
        // Counts the card's own element as well as everything below it.
        const std::function<void(toolkit::Element&)> count = [&](toolkit::Element& element) {
            ++inCard;
            element.visitChildren(count);
        };
        count(*cards.front().second);
        const long long before = view->root().buildOwner().rebuildCount();
        rate *= 2;
        container.notifier(providers::trafficsProvider)->add(models::Traffic{rate, rate});
        view->pump();
        const long long rebuilt = view->root().buildOwner().rebuildCount() - before;
        EXPECT_GT(rebuilt, 0);
        // An element rebuilds at most once in a frame, so a count above the card's own elements
        // means the rebuild spread beyond it.
        EXPECT_LE(rebuilt, inCard);
        EXPECT_EQ(shownCount(QStringLiteral("0")), 0);
    }
}

// The rebuild count says nothing about painting, so this test checks the dirty areas as the press
// test does.
TEST_F(HomeTabTest, ATrafficSampleRepaintsTheSpeedCardAlone)
{
    bootPanel();
    ASSERT_TRUE(signIn());
    double rate = 1000;
    for (const QSizeF size : {kMobile, kDesktop}) {
        SCOPED_TRACE(size.width());
        showHome(size);
        settle();
        const auto cards = all<XbSpeedCard>();
        ASSERT_EQ(cards.size(), 1u);
        const QRectF card = boundsOf(cards.front().second);
        (void)view->root().takeDirtyAreas();
        // Rates of new lengths: the texts relay out up to the tab, the card keeps its size.
        for (int sample = 0; sample < 4; ++sample) {
            // Gives 13000, 169000, 2197000 and 28561000 in the first size and goes on from there
            // in the second, so the digits and units keep changing.
            rate *= 13;
            container.notifier(providers::trafficsProvider)->add(models::Traffic{rate, rate});
            view->pump();
        }
        const std::vector<QRectF> repainted = view->root().takeDirtyAreas();
        EXPECT_FALSE(repainted.empty());
        // The card's bounds were taken before the samples, so a card that grew would also fail
        // here.
        for (const QRectF& area : repainted)
            EXPECT_TRUE(card.adjusted(-1, -1, 1, 1).contains(area))
                << area.x() << ", " << area.y() << " " << area.width() << "x" << area.height();
    }
}

// Compares whole settings objects and not single flags, so any other field changed on the way
// would be noticed.
TEST_F(HomeTabTest, EachTakeoverSwitchChangesItsOneFlag)
{
    bootPanel();
    models::NetworkProps network;
    network.systemProxy = false;
    // A value unlike the default: a switch that wrote fresh settings would lose it and fail the
    // comparison.
    network.bypassDomain = {"example.org"};
    container.notifier(providers::networkSettingProvider)->setState(network);
    showHome(kDesktop);
    const auto switches = all<lumiq::Switch>();
    // The first is the system proxy and the second is TUN; the indexes below depend on this order.
    ASSERT_EQ(switches.size(), 2u);
    view->tap(boundsOf(switches[0].second).center());
    settle();
    models::NetworkProps expected = network;
    expected.systemProxy = true;
    EXPECT_EQ(container.read(providers::networkSettingProvider), expected);

    const models::PatchQueltConfig before = container.read(providers::patchQueltConfigProvider);
    // Looked up again, because the first tap may have rebuilt the tab and left the earlier
    // pointers stale.
    view->tap(boundsOf(all<lumiq::Switch>()[1].second).center());
    settle();
    models::PatchQueltConfig tunOn = before;
    tunOn.tun.enable = true;
    EXPECT_EQ(container.read(providers::patchQueltConfigProvider), tunOn);
    // The second switch must leave the first one's setting as it was.
    EXPECT_EQ(container.read(providers::networkSettingProvider), expected);
}

// Closes each sheet before opening the next, so the second button is not covered by the first
// sheet.
TEST_F(HomeTabTest, TheHelpButtonsOpenTheirSheetsWhichKnowingItCloses)
{
    bootPanel();
    showHome(kDesktop);
    for (const auto& [title, sheet] :
         {std::pair{QStringLiteral("代理模式说明"), QStringLiteral("两种模式按需切换")},
          std::pair{QStringLiteral("网络接管方式说明"),
                    QStringLiteral("两种方式可同时开启，互补接管流量")}}) {
        SCOPED_TRACE(title.toStdString());
        toolkit::Element* help = nullptr;
        // The button is found by its semantic label, since it shows an icon and not the title as
        // text.
        for (const auto& [semantics, element] : all<toolkit::Semantics>())
            if (semantics->data().label == title)
                help = element;
        ASSERT_NE(help, nullptr);
        view->tap(boundsOf(help).center());
        settle();
        EXPECT_TRUE(shows(sheet));
        ASSERT_TRUE(tapText(QStringLiteral("知道了")));
        EXPECT_FALSE(shows(sheet));
    }
}

// A fixed time for the wall clock and for the plan's end, so the number of days left does not
// depend on the day the test runs.
QDateTime homeTestNow()
{
    return QDateTime(QDate(2026, 11, 12), QTime(10, 0));
}

// A plan five days from its end with 92 % of its traffic used.
XbDomainSubscription homeTestPlan()
{
    XbDomainSubscription plan;
    plan.planId = 3;
    plan.planName = "高级套餐";
    plan.totalBytes = 100LL * 1024 * 1024 * 1024;
    // 92 of 100 units of the same size, which the notice shows as 92.0%.
    plan.usedBytes = 92LL * 1024 * 1024 * 1024;
    // Counted from the same fixed time the clock override returns, which gives exactly five days.
    plan.expiredAt = homeTestNow().addDays(5);
    return plan;
}

// Wraps a ready state in a task. The parameter is taken by value, so it lives in the coroutine and
// not with the caller.
QCoro::Task<core::HelperServiceState> helperAnswer(core::HelperServiceState state)
{
    co_return state;
}

// Replaces the question to the system by the member answer and counts how often it is asked.
class HomeHelperTest : public HomeTabTest {
protected:
    // The lambda captures this before answer and asked are initialised, so it may run only after
    // construction, when the provider is first read.
    HomeHelperTest()
        : HomeTabTest({providers::helperServiceStateFrom([this] {
              ++asked;
              return helperAnswer(answer);
          })})
    {}

    core::HelperServiceState answer = core::HelperServiceState::NotInstalled;
    int asked = 0;
};

// Under the TUN switch the Home tab says whether the helper service TUN needs is there, and asks
// again once an authorization of TUN ends, as an installation does.
TEST_F(HomeHelperTest, TheTunSwitchSaysWhetherTheHelperServiceIsInstalledAndRunning)
{
    // Joins label and state exactly as the tab shows them, since the check looks for the full
    // line.
    const auto line = [this](const std::string& state) {
        return QString::fromStdString(words.helperService()) + QStringLiteral(" · ") +
               QString::fromStdString(state);
    };
    bootPanel();
    showHome(kDesktop);
    EXPECT_TRUE(shows(line(words.helperServiceNotInstalled())));
    // Building the tab asks once; a rebuild must not ask again.
    EXPECT_EQ(asked, 1);

    // Changes nothing on screen by itself: the new answer is seen when the provider asks again,
    // which the authorization below brings about.
    answer = core::HelperServiceState::Running;
    container.notifier(providers::authorizedTunEnableProvider)
        ->setState(models::TunAuthorizationState::Authorized);
    settle();
    EXPECT_TRUE(shows(line(words.helperServiceRunning())));
    EXPECT_FALSE(shows(line(words.helperServiceNotInstalled())));
    EXPECT_EQ(asked, 2);
}

// The plan is there from the start, with no request to the panel, and the clock stands still at
// homeTestNow().
class HomePlanTest : public HomeTabTest {
protected:
    HomePlanTest()
        : HomeTabTest({userProfileProvider.overrideWithValue(homeTestPlan()),
                       xbWallClockProvider.overrideWithValue(XbWallClock{&homeTestNow})})
    {}
};

TEST_F(HomePlanTest, ThePlansWarningsLeadToTheirPagesAndTheUpdatePillFollowsTheOffer)
{
    bootPanel();
    showHome(kDesktop);
    // The plan is already provided at this point, so it is the missing login that hides the
    // notice.
    EXPECT_FALSE(shows(QStringLiteral("套餐即将到期 · 仅剩 5 天")));
    ASSERT_TRUE(signIn());
    settle();
    EXPECT_TRUE(shows(QStringLiteral("套餐即将到期 · 仅剩 5 天")));
    EXPECT_TRUE(shows(QStringLiteral("流量将用尽 · 已用 92.0%")));
    ASSERT_TRUE(tapText(QStringLiteral("重置流量")));
    const auto resets = all<ResetTrafficPage>();
    ASSERT_EQ(resets.size(), 1u);
    // It opens beside the rail, on the shell's own navigator.
    toolkit::Navigator::of(*resets.front().second)->pop();
    settle();
    EXPECT_TRUE(all<ResetTrafficPage>().empty());
    ASSERT_TRUE(tapText(QStringLiteral("去续费")));
    const auto renewals = all<PlanRenewLoader>();
    ASSERT_EQ(renewals.size(), 1u);
    // The id comes from homeTestPlan(), which shows that the renewal opens for the user's own
    // plan.
    EXPECT_EQ(renewals.front().first->planId(), 3);
    // Goes back to the Home tab, whose pill is looked at next.
    toolkit::Navigator::of(*renewals.front().second)->pop();
    settle();

    // The pill shows exactly while an update is available.
    const auto showsPill = [this] {
        // Matches a part of the text, as the pill may show more than these words.
        for (const auto& shown : test_support::shownTexts(*view))
            if (shown.text.contains(QStringLiteral("有新版本啦")))
                return true;
        return false;
    };
    EXPECT_FALSE(showsPill());
    xboard::AppUpdateModel update;
    update.versionCode = 2;
    update.versionName = "2.1.0";
    container.notifier(availableUpdateProvider)->set(update);
    // One frame is enough for the pill; the sheet with the offer needs the settling below.
    view->pump();
    EXPECT_TRUE(showsPill());
    // The shell offers the update on its arrival; once put off, the pill offers it again.
    settle();
    ASSERT_TRUE(tapText(QStringLiteral("以后再说")));
    EXPECT_FALSE(shows(QStringLiteral("2.1.0 可用")));
    // Keeps the place of the pill's text, since it is found by a part of its words, and the tap
    // then goes to that point.
    std::optional<QPointF> pill;
    for (const auto& shown : test_support::shownTexts(*view))
        if (shown.text.contains(QStringLiteral("有新版本啦")))
            pill = shown.bounds.center();
    ASSERT_TRUE(pill);
    view->tap(*pill);
    settle();
    // Exactly one offer, so the tap on the pill did not stack a second sheet on another.
    EXPECT_EQ(shownCount(QStringLiteral("2.1.0 可用")), 1);
    ASSERT_TRUE(tapText(QStringLiteral("以后再说")));
    container.notifier(availableUpdateProvider)->clear();
    view->pump();
    EXPECT_FALSE(showsPill());
}

// Whether the plan's next load is slow, so that a test can hold the profile in its reload.
class SlowPlanLoad final : public providers::RuntimeValue<bool> {};
const reactive::NotifierProvider<SlowPlanLoad> slowPlanLoadProvider{reactive::Lifetime::Kept};

// Watching the flag makes the load run again when the flag changes, and the slow run then sleeps
// on the container's timers, so test time and not real time holds it.
QCoro::Task<XbDomainSubscription> reloadablePlan(reactive::Ref ref)
{
    if (ref.watch(slowPlanLoadProvider))
        co_await ref.timers().sleep(std::chrono::hours(1));
    co_return homeTestPlan();
}

// Unlike HomePlanTest it overrides how the plan is built and not its value, because a fixed value
// cannot be reloading.
class HomeReloadTest : public HomeTabTest {
protected:
    HomeReloadTest()
        : HomeTabTest({userProfileProvider.overrideWithBuild(&reloadablePlan),
                       xbWallClockProvider.overrideWithValue(XbWallClock{&homeTestNow})})
    {}
};

TEST_F(HomeReloadTest, WhileThePlanReloadsTheTrafficNoticeHidesAndTheExpiryNoticeStays)
{
    bootPanel();
    ASSERT_TRUE(signIn());
    showHome(kDesktop);
    EXPECT_TRUE(shows(QStringLiteral("套餐即将到期 · 仅剩 5 天")));
    EXPECT_TRUE(shows(QStringLiteral("流量将用尽 · 已用 92.0%")));

    container.notifier(slowPlanLoadProvider)->setState(true);
    view->pump();
    // Makes sure the plan really is reloading; otherwise the two checks below would not concern a
    // reload.
    ASSERT_TRUE(container.read(userProfileProvider).isLoading());
    EXPECT_TRUE(shows(QStringLiteral("套餐即将到期 · 仅剩 5 天")));
    EXPECT_FALSE(shows(QStringLiteral("流量将用尽 · 已用 92.0%")));

    // As long as the sleep in reloadablePlan(), so the load finishes with the same plan.
    view->advance(std::chrono::hours(1));
    settle();
    EXPECT_TRUE(shows(QStringLiteral("流量将用尽 · 已用 92.0%")));
}

class HomeLineTest : public HomeTabTest {
protected:
    explicit HomeLineTest(std::vector<reactive::Override> more = {})
        : HomeTabTest(std::move(more), HomeWorld{.linesFromCore = true})
    {}

    // Counts the components by the text they were given, so a flag drawn as a picture counts as
    // well.
    [[nodiscard]] int emojiCount(const QString& text)
    {
        int count = 0;
        for (const auto& [emoji, element] : all<XbEmojiText>())
            count += emoji->text() == text ? 1 : 0;
        return count;
    }
};

TEST_F(HomeLineTest, AConnectionMeasuresTheLineInUseThroughTheCoreAndTheSpeedCardShowsIt)
{
    bootPanel();
    ASSERT_TRUE(signIn());
    showHome(kDesktop);
    // A node titled with a flag alone shows the flag beside the whole title.
    EXPECT_EQ(emojiCount(QStringLiteral("🇯🇵")), 2);
    EXPECT_TRUE(shows(QStringLiteral("当前分组：节点选择")));
    // Nothing has been measured before the first connection.
    EXPECT_TRUE(shows(QStringLiteral("--")));

    tapOrb();
    // Waits for the measured value itself, since the connected state can come before it.
    ASSERT_TRUE(waitFor([this] { return container.read(homeLatencyProvider).delay.has_value(); }));
    settle();
    const std::int64_t delay = *container.read(homeLatencyProvider).delay;
    EXPECT_GE(delay, 1);
    // The delay differs from run to run, so the expected text is made from the measured value with
    // the card's own formatting.
    EXPECT_TRUE(shows(QString::fromStdString(formatLatency(delay))));
    EXPECT_FALSE(shows(QStringLiteral("--")));
    // Leaves the shared core disconnected for the next test.
    tapOrb();
    ASSERT_TRUE(waitFor([this] { return shows(QStringLiteral("未连接")); }));
}

// With the panel enabled the overlay's holder never stores direct; an overlay kept from before
// the panel is the one way it reaches the tab.
class HomeDirectTest : public HomeLineTest {
protected:
    HomeDirectTest() : HomeLineTest({providers::panelEnabledProvider.overrideWithValue(false)}) {}
};

TEST_F(HomeDirectTest, AnOverlayLeftInDirectIsMovedToRuleOnceAndGlobalPointsTheGroupAtGlobal)
{
    bootPanel();
    ASSERT_TRUE(signIn());
    // Stored before the tab is shown, since the repair happens as the tab comes up.
    setOverlayMode(models::Mode::Direct);
    showHome(kDesktop);
    // Read without settling: the mode has already been put right when showHome() returns.
    EXPECT_EQ(overlayMode(), models::Mode::Rule);
    EXPECT_EQ(selectedModes(), std::vector{QStringLiteral("智能")});

    // Only the first frame repairs: an overlay put in direct later stays there, and says so.
    setOverlayMode(models::Mode::Direct);
    settle();
    // Settled and still direct, which shows that the repair does not watch the mode afterwards.
    EXPECT_EQ(overlayMode(), models::Mode::Direct);
    EXPECT_TRUE(shows(QStringLiteral("模式状态异常，请选择智能或全局")));
    EXPECT_TRUE(selectedModes().empty());
    // With no mode chosen there is no pill for the indicator to stand behind.
    EXPECT_FALSE(drawsModeIndicator());

    toolkit::Element* global = button(QStringLiteral("全局"));
    ASSERT_NE(global, nullptr);
    view->tap(boundsOf(global).center());
    settle();
    EXPECT_EQ(overlayMode(), models::Mode::Global);
    // Choosing the global mode also changes the profile's current group, which starts as the one
    // named in SetUp.
    EXPECT_EQ(container.read(providers::currentProfileProvider)->currentGroupName, "GLOBAL");
    EXPECT_FALSE(shows(QStringLiteral("模式状态异常，请选择智能或全局")));
    EXPECT_EQ(selectedModes(), std::vector{QStringLiteral("全局")});
    EXPECT_TRUE(drawsModeIndicator());

    // Shown afresh, a global overlay is left alone.
    view->setContent(toolkit::ConstrainedBox::sized(0, 0));
    view->pump();
    // The old tab is gone by now, so this counts as a first frame again; the repair touches direct
    // and not global.
    showHome(kMobile);
    EXPECT_EQ(overlayMode(), models::Mode::Global);
}

// Runs the same tap with motion and then without it, and expects the two to differ in the first
// frame and agree at the end.
TEST_F(HomeLineTest, UnderReducedMotionTheModePillsRecolourAtOnce)
{
    bootPanel();
    ASSERT_TRUE(signIn());
    const auto pillColours = [this] {
        // The rule pill comes first and the global pill second, and the comparisons below rely on
        // that order.
        return std::pair{colourOf(QStringLiteral("智能")), colourOf(QStringLiteral("全局"))};
    };
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        // The first round ends in global, so the second has to be put back to rule.
        setOverlayMode(models::Mode::Rule);
        if (reduced)
            reduceMotion();
        showHome(kDesktop);
        const auto [selected, rest] = pillColours();
        ASSERT_TRUE(selected && rest);
        // If both pills had one colour, swapping them could not be seen.
        ASSERT_NE(*selected, *rest);

        view->tap(boundsOf(button(QStringLiteral("全局"))).center());
        view->pump();
        // The first frame after the choice: the swap is whole only without motion.
        EXPECT_EQ(pillColours() == std::pair(rest, selected), reduced);
        settle();
        // After settling the colours are exchanged completely in both rounds.
        EXPECT_EQ(pillColours(), std::pair(rest, selected));
        EXPECT_EQ(view->scheduler().activeTickerCount(), 0);
    }
}

// Lets the exit card ask the loopback echo through the real probe and HTTP client.
class HomeExitTest : public HomeTabTest {
protected:
    HomeExitTest() : HomeTabTest({}, HomeWorld{.exitFromEcho = true}) {}
};

TEST_F(HomeExitTest, TheExitCardNamesTheCountryRechecksUnderTheLastAddressAndSaysWhenItFailed)
{
    bootPanel();
    showHome(kDesktop);
    // The answer comes over a real connection, so the test waits for it and does not count frames.
    ASSERT_TRUE(waitFor([this] { return shows(QStringLiteral("203.0.113.9")); }));
    EXPECT_TRUE(shows(QStringLiteral("出口 IP (迪拜)")));
    bool flagged = false;
    for (const auto& [emoji, element] : all<XbEmojiText>())
        flagged = flagged || emoji->text().toStdString() == flagEmojiOf("AE");
    EXPECT_TRUE(flagged);

    // Another route looks again, showing the last address meanwhile.
    container.notifier(providers::routeTrackerProvider)->update([](providers::RouteState route) {
        // Raising the version is how the tracker tells of a new route; the rest of the route stays
        // as it is.
        ++route.routeVersion;
        return route;
    });
    view->pump();
    EXPECT_TRUE(shows(QStringLiteral("出口 IP (迪拜) · 上次结果，复核中")));
    EXPECT_TRUE(shows(QStringLiteral("203.0.113.9")));
    // The label without its addition means that the second look has finished, again with the
    // echo's address.
    ASSERT_TRUE(waitFor([this] { return shows(QStringLiteral("出口 IP (迪拜)")); }));

    // A look asked from the card drops the address; once it fails nothing is left to show.
    s_standin->echo.failing = true;
    toolkit::Element* again = nullptr;
    // The button carries no text, so it is found by its glyph.
    for (const auto& [icon, element] : all<lumiq::GlyphIcon>())
        if (icon->glyph() == xbRefreshGlyph())
            again = element;
    ASSERT_NE(again, nullptr);
    view->tap(boundsOf(again).center());
    view->pump();
    EXPECT_TRUE(shows(QStringLiteral("检测中…")));
    ASSERT_TRUE(waitFor([this] { return shows(QStringLiteral("检测失败")); }));
    EXPECT_TRUE(shows(QStringLiteral("出口 IP")));
    // The failed look has not brought back the address that the earlier looks had found.
    EXPECT_FALSE(shows(QStringLiteral("203.0.113.9")));
    // The echo is shared with the tests that follow, so it is made to answer again.
    s_standin->echo.failing = false;
}

} // namespace
} // namespace xbpanel::testing
