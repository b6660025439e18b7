/*
 * Builds rows of gallery windows that show the Nodes tab in fixed states, and plays the taps that
 * set some of them in motion. Each window holds a host component whose SceneNodes value picks the
 * plan, the groups and the provider overrides; the host's state fills a reactive container from
 * them once, and each build hands the tab a child scope of that container. Group tests and
 * refreshes run against a scripted core and panel that hold their answers until the window is torn
 * down, so the order in which the state's members are destroyed matters. The functions that take a
 * view act by scene coordinates and need their matching scene in it.
 */
#include "app/gallery/panel_nodes_scenes.h"

#include "app/common/debouncer.h"
#include "app/core/core_codes.h"
#include "app/core/core_handler_interface.h"
#include "app/core/core_method_exception.h"
#include "app/gallery/panel_scene_look.h"
#include "app/gallery/scene_provider_actions.h"
#include "app/gallery/scene_text_tap.h"
#include "app/gallery/scene_window.h"
#include "app/models/core/delay.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/derived_config.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/shell/adapters/xb_nodes_adapter.h"
#include "app/xboard/shell/chrome/xb_wall_clock.h"
#include "app/xboard/shell/tabs/nodes/nodes_tab.h"
#include "app/xboard/sync/xboard_subscription_service.h"
#include "app/xboard/view_models/xb_group_test_cooldown.h"
#include "app/xboard/view_models/xb_measuring_nodes.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/theme/theme_data.h"

#include "reactive/container.h"
#include "reactive/shared_completer.h"
#include "reactive/subscription.h"

#include "tests/support/panel/panel_session_fakes.h"
#include "tests/support/panel/scripted_xboard_service.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateful_component.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// The settings overlay and every seeded delay in initState use this one URL, so that the recorded
// delays belong to the test URL the tab is set to.
constexpr const char* kSceneTestUrl = "https://probe.example/generate_204";
// The LL keeps the arithmetic in 64 bits: 200 * kGiB is 214,748,364,800, far past what a 32-bit
// int holds.
constexpr long long kGiB = 1024LL * 1024 * 1024;

// Fixed, so that the time left on a plan does not change from run to run. The tab gets the same
// function as its wall clock, which is why scenePlan sets its expiry against it.
QDateTime sceneNow()
{
    return QDateTime(QDate(2026, 11, 12), QTime(10, 0));
}

// The value is read in scenePlan, sceneGroups, initState and nodesWindow. A value that none of
// them tests for behaves like Lists: a running plan, five groups, no core, the default theme and a
// signed-in session.
enum class SceneNodes {
    Lists,
    ManyNodes,
    Paged,
    Testing,
    PagedTesting,
    Refreshing,
    Guest,
    NoLines,
    Exhausted
};

// Keeps the parts of a testing scene together: the longer first group, the core override, the
// measuring objects and the absence of a cooldown set by hand. A new testing value has to be added
// here, or its window would get no adapter to test with.
[[nodiscard]] bool runsAGroupTest(SceneNodes nodes)
{
    return nodes == SceneNodes::Testing || nodes == SceneNodes::PagedTesting;
}

xbpanel::XbDomainSubscription scenePlan(SceneNodes nodes)
{
    xbpanel::XbDomainSubscription plan;
    plan.email = "user@example.com";
    plan.planId = 3;
    plan.planName = "高级套餐 🚀";
    plan.totalBytes = 200 * kGiB;
    // Exhausted has used 200 of 200 GiB; the others have used 86 of 200, which is 43 percent.
    plan.usedBytes = nodes == SceneNodes::Exhausted ? 200 * kGiB : 86 * kGiB;
    // This expiry, two days before sceneNow, is all that sets NoLines apart from Lists: its groups
    // are still filled. The other plans end 23 days and two hours after sceneNow.
    plan.expiredAt = nodes == SceneNodes::NoLines ? sceneNow().addDays(-2)
                                                  : QDateTime(QDate(2026, 12, 5), QTime(12, 0));
    return plan;
}

// Takes the names by value because the loop moves them out into the proxies, in the order given.
// The chosen node is not checked against the members, so a caller has to pass one of their names.
models::Group sceneGroup(std::string name, models::GroupType type, std::vector<std::string> members,
                         std::string now)
{
    models::Group group;
    group.name = std::move(name);
    group.type = type;
    group.hidden = false;
    group.now = std::move(now);
    for (std::string& member : members) {
        models::Proxy proxy;
        proxy.name = std::move(member);
        proxy.type = "Vmess";
        group.all.push_back(std::move(proxy));
    }
    return group;
}

// Gives five groups, or seven for the paged scenes. Guest, NoLines and Exhausted get the same full
// groups as Lists, so what differs in those windows comes from the session and the plan.
std::vector<models::Group> sceneGroups(SceneNodes nodes)
{
    const std::vector<std::string> lines{"🇭🇰 香港 01",       "🇭🇰 香港 02 IPLC", "🇯🇵 日本 东京 01",
                                         "🇯🇵 日本 大阪 02",  "🇸🇬 新加坡 01",    "🇺🇸 美国 洛杉矶 01",
                                         "🇩🇪 德国 法兰克福", "🇬🇧 英国 伦敦 01"};
    std::vector<std::string> many;
    for (int index = 1; index <= 1000; ++index)
        many.push_back("节点 " + std::to_string(index));
    // Only the first group grows, from eight nodes to twelve, since that is the one the scenes
    // test. With SceneDelayCore answering three, the test stops at three of twelve.
    std::vector<std::string> chosen = lines;
    if (runsAGroupTest(nodes))
        chosen.insert(chosen.end(),
                      {"🇰🇷 韩国 首尔 01", "🇹🇼 台湾 01", "🇨🇦 加拿大 01", "🇦🇺 澳大利亚 01"});
    std::vector<models::Group> groups{
        sceneGroup("🚀 节点选择", models::GroupType::Selector, chosen, "🇭🇰 香港 02 IPLC"),
        sceneGroup("♻️ 自动选择", models::GroupType::URLTest, lines, "🇯🇵 日本 东京 01"),
        sceneGroup("🔯 故障转移", models::GroupType::Fallback, lines, "🇭🇰 香港 01"),
        sceneGroup("⚖️ 负载均衡", models::GroupType::LoadBalance, lines, "🇭🇰 香港 01"),
        sceneGroup("🌐 全部节点", models::GroupType::Selector, many, "节点 1")};
    // Brings the last group, the one with a thousand nodes, to the front and moves the other four
    // back by one in their order. The narrow window then opens on the long list without a tap.
    if (nodes == SceneNodes::ManyNodes)
        std::rotate(groups.begin(), groups.end() - 1, groups.end());
    // Two more groups make seven, enough for the strip to run past the width of a 600 pixel
    // window.
    if (nodes == SceneNodes::Paged || nodes == SceneNodes::PagedTesting) {
        groups.push_back(
            sceneGroup("🎬 流媒体", models::GroupType::Selector, lines, "🇸🇬 新加坡 01"));
        groups.push_back(sceneGroup("🤖 人工智能", models::GroupType::Selector, lines,
                                    "🇺🇸 美国 洛杉矶 01"));
    }
    return groups;
}

// A core that answers the first few latency tests and holds every later one while the scene
// shows, so that a group test stays part way through. The held tests fail when the core goes,
// after the adapter they report to, so that the group test waiting on them finishes.
class SceneDelayCore final : public core::CoreHandlerInterface {
public:
    static constexpr int kAnswered = 3;

    SceneDelayCore() = default;
    ~SceneDelayCore() override
    {
        // Every held test awaits this one completer, so a single failure ends them all. Without it
        // their coroutines would stay suspended after the window has gone.
        m_held.fail(std::make_exception_ptr(
            core::CoreMethodException(core::codes::kNoResponse, "the scene's core is gone")));
    }
    SceneDelayCore(const SceneDelayCore&) = delete;
    SceneDelayCore& operator=(const SceneDelayCore&) = delete;

    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds>) override
    {
        // Any other call gets an empty value at once, so that nothing but a latency test can be
        // left waiting here.
        if (method != core::CoreMethod::ProxyTestDelay)
            co_return records::Json();
        // The count goes up before the value is worked out, so the three answers are 230, 400 and
        // 570. The name and URL are echoed from the request, which lets each answer be matched to
        // its node.
        if (m_answered < kAnswered) {
            ++m_answered;
            co_return records::Json{{"name", arguments.at("proxy-name")},
                                    {"url", arguments.at("test-url")},
                                    {"value", 60 + 170 * m_answered}};
        }
        // The coroutine keeps its own handle to the completer, so that it does not reach back into
        // the core when the core's destructor resumes it.
        const reactive::SharedCompleter<records::Json> never = m_held;
        co_return co_await never;
    }
    QCoro::Task<core::CoreLifecycleResult> start() override
    {
        co_return core::CoreLifecycleResult{};
    }
    QCoro::Task<core::CoreLifecycleResult> restart() override
    {
        co_return core::CoreLifecycleResult{};
    }

private:
    int m_answered = 0;
    reactive::SharedCompleter<records::Json> m_held;
};

// What measures the nodes when a scene runs a group test: the proxies action and the adapter
// over the scene's core.
struct SceneMeasuring {
    // The initializer list leaves out providerActions, which is still constructed before proxies
    // because it is declared before it. Keep the members in this order: each is built from those
    // above it.
    explicit SceneMeasuring(reactive::Container& container)
        : debouncer(container.timers()),
          proxies(container, debouncer,
                  providers::ProxiesActionPorts{.dataDir = {},
                                                .replaceProfile = [](const models::Profile&) {},
                                                .providerActions = providerActions}),
          adapter(container, proxies)
    {}

    common::Debouncer debouncer;
    SceneProviderActions providerActions;
    providers::ProxiesAction proxies;
    xbpanel::XbNodesAdapter adapter;
};

// The subscription service, signed in, over a panel that never gives the subscribe URL: a
// refresh stays in flight while the scene shows. The held request is cancelled when the scene
// goes, so that the tab's refresh waiting on it finishes after the tab.
struct SceneHeldSync {
    SceneHeldSync(reactive::TimerService& timers, std::function<long long()> revision)
    {
        // The token is what makes the session a signed-in one for the service. It and the hold are
        // set before the service is created, so that no request can be made without the one or
        // slip past the other.
        tokens->token = "gallery-session-token";
        panel->subscribeUrl.hold();
        xbpanel::XboardSubscriptionService::Setup setup;
        setup.panel = panel;
        setup.tokens = tokens;
        setup.flavorId = "gallery";
        setup.revision = std::move(revision);
        setup.timers = &timers;
        service = xbpanel::XboardSubscriptionService::create(std::move(setup));
    }
    // Disposed as its holder disposes it, so that the refresh resumed by the cancellation asks
    // nothing of the tab's container, which has gone; the view's clock it reads is still there.
    ~SceneHeldSync()
    {
        service->dispose();
        panel->cancelHeld();
    }
    SceneHeldSync(const SceneHeldSync&) = delete;
    SceneHeldSync& operator=(const SceneHeldSync&) = delete;

    // The default initializers run before the constructor's body, which already uses both objects.
    // They are shared because the service's setup takes them too.
    std::shared_ptr<xbpanel::testing::ScriptedXboardService> panel =
        std::make_shared<xbpanel::testing::ScriptedXboardService>();
    std::shared_ptr<xbpanel::testing::MemoryTokenStorage> tokens =
        std::make_shared<xbpanel::testing::MemoryTokenStorage>();
    std::shared_ptr<xbpanel::XboardSubscriptionService> service;
};

// The Nodes tab over a container of its own, on the view's clock. No core runs unless the scene
// runs a group test: otherwise the tab finds no adapter, and its measurements and choices go
// nowhere.
class NodesTabHost final : public toolkit::StatefulComponent {
public:
    explicit NodesTabHost(SceneNodes nodes) : m_nodes(nodes) {}

    [[nodiscard]] SceneNodes nodes() const { return m_nodes; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    SceneNodes m_nodes;
};

// Declared after the host because StateOf needs that type, and all set up in initState, so that a
// rebuild makes a new tab over the same containers and keeps what they hold.
class NodesTabHostState final : public toolkit::StateOf<NodesTabHost> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        // The tab is given the child scope and not m_container, since only the scope carries the
        // adapter override.
        xbpanel::XbTabInputs inputs{.scope = *m_scope,
                                    .onLogin = [] {},
                                    .onTapToNodes = {},
                                    .onOpenMine = [] {},
                                    .targetGroup = std::nullopt,
                                    .targetNode = std::nullopt,
                                    .targetRevision = 0,
                                    .mineActive = false};
        return std::make_shared<xbpanel::XbBrandTheme>(
            xbpanel::xbBrandColorFromArgb(kSceneBrand),
            std::make_shared<Ground>(std::make_shared<xbpanel::NodesTab>(std::move(inputs))));
    }

protected:
    void initState() override
    {
        const SceneNodes nodes = component().nodes();
        xbpanel::XboardConfig config;
        config.enabled = true;
        config.brandName = "Ombrel加速";
        config.brandColor = kSceneBrand;
        std::vector<reactive::Override> overrides{
            xbpanel::panelConfigProvider.overrideWithValue(config),
            xbpanel::xbWallClockProvider.overrideWithValue(xbpanel::XbWallClock{&sceneNow}),
            providers::currentProfileProvider.overrideWithValue(std::optional<models::Profile>())};
        // A guest gets neither a profile here nor the Authenticated state at the end; the two
        // checks have to agree.
        if (nodes != SceneNodes::Guest)
            overrides.push_back(xbpanel::userProfileProvider.overrideWithValue(scenePlan(nodes)));
        if (runsAGroupTest(nodes))
            overrides.push_back(providers::coreHandlerProvider.overrideWithValue(&m_core));
        if (nodes == SceneNodes::Refreshing) {
            // The callback looks up m_container when it is called, because the container does not
            // exist yet: it is built below from the overrides that include this service.
            m_sync = std::make_unique<SceneHeldSync>(scheduler().timers(), [this] {
                return m_container->notifier(xbpanel::authStateProvider)->sessionRevision();
            });
            overrides.push_back(
                xbpanel::subscriptionServiceProvider.overrideWithValue(m_sync->service));
        }
        m_container =
            std::make_unique<reactive::Container>(std::move(overrides), scheduler().timers());
        if (runsAGroupTest(nodes))
            m_measuring = std::make_unique<SceneMeasuring>(*m_container);
        // A second container is needed because the adapter is built from the first one and so
        // cannot be among its overrides. Without a group test the override is an explicit null.
        m_scope = std::make_unique<reactive::Container>(
            *m_container,
            std::vector<reactive::Override>{xbpanel::xbNodesAdapterProvider.overrideWithValue(
                m_measuring ? &m_measuring->adapter : nullptr)});
        models::PatchQueltConfig overlay;
        overlay.testUrl = kSceneTestUrl;
        m_container->notifier(providers::patchQueltConfigProvider)->setState(overlay);
        m_container->notifier(providers::groupsProvider)->setState(sceneGroups(nodes));
        // The nodes without an entry show the unmeasured case: one line, and every numbered node
        // from the fourth on.
        m_container->notifier(providers::delayDataSourceProvider)
            ->apply({{"🇭🇰 香港 01", kSceneTestUrl, 180},
                     {"🇭🇰 香港 02 IPLC", kSceneTestUrl, 128},
                     {"🇯🇵 日本 东京 01", kSceneTestUrl, 412},
                     {"🇯🇵 日本 大阪 02", kSceneTestUrl, 2480},
                     {"🇸🇬 新加坡 01", kSceneTestUrl, -1},
                     {"🇩🇪 德国 法兰克福", kSceneTestUrl, 1320},
                     {"节点 1", kSceneTestUrl, 236},
                     {"节点 2", kSceneTestUrl, 3004},
                     {"节点 3", kSceneTestUrl, -1}});
        // The set lives while someone watches it, as the badges do once they are built.
        m_measuringWatch =
            m_container->listen(xbpanel::xbMeasuringNodesProvider, [](const auto*, const auto&) {});
        // Outside the testing scenes the measuring node and the cooldown are set by hand. The
        // testing scenes skip both, so that a cooldown does not stand in the way of the test they
        // are about to start.
        if (!runsAGroupTest(nodes)) {
            m_container->notifier(xbpanel::xbMeasuringNodesProvider)->add("🇺🇸 美国 洛杉矶 01");
            m_container->notifier(xbpanel::xbGroupTestCooldownProvider)->markEnded();
        }
        if (nodes != SceneNodes::Guest)
            m_container->notifier(xbpanel::authStateProvider)
                ->applyState(xbpanel::AuthState::Authenticated);
    }

private:
    // A component of its own because the tokens are looked up through the context: this one lies
    // below XbBrandTheme, while the context that the state's build receives lies above it.
    class Ground final : public toolkit::StatelessComponent {
    public:
        explicit Ground(ComponentPtr child) : m_child(std::move(child)) {}
        ComponentPtr build(toolkit::BuildContext& context) const override
        {
            return toolkit::DecoratedBox::colored(xbpanel::XbTokens::of(context).background,
                                                  m_child);
        }

    private:
        ComponentPtr m_child;
    };

    // The core outlives the container that reaches it, and the measuring the scope that lends
    // its adapter.
    SceneDelayCore m_core;
    std::unique_ptr<SceneHeldSync> m_sync;
    std::unique_ptr<reactive::Container> m_container;
    std::unique_ptr<SceneMeasuring> m_measuring;
    std::unique_ptr<reactive::Container> m_scope;
    reactive::Subscription m_measuringWatch;
};

// Defined here because NodesTabHostState is not yet a complete type inside the host's class.
std::unique_ptr<toolkit::State> NodesTabHost::createState() const
{
    return std::make_unique<NodesTabHostState>();
}

ComponentPtr nodesWindow(QSizeF size, SceneNodes nodes)
{
    SceneAppWindowOptions window{.size = size, .home = std::make_shared<NodesTabHost>(nodes)};
    // The paged layout is the phone's, on Android only.
    if (nodes == SceneNodes::Paged || nodes == SceneNodes::PagedTesting)
        window.theme = [](lumiq::Brightness brightness) {
            return lumiq::ThemeData::create(
                {.colorScheme = lumiq::ColorScheme::fromSeed(brightness, kSceneBrand),
                 .platform = lumiq::TargetPlatform::Android});
        };
    return std::make_shared<SceneAppWindow>(std::move(window));
}

} // namespace

ComponentPtr panelNodesScene()
{
    return sceneWindowRow({nodesWindow({1280, 720}, SceneNodes::Lists),
                           nodesWindow({600, 720}, SceneNodes::ManyNodes)},
                          kSceneGap);
}

ComponentPtr panelNodesPagedScene()
{
    return sceneWindowRow(
        {nodesWindow({600, 720}, SceneNodes::Paged), nodesWindow({600, 720}, SceneNodes::Paged)},
        kSceneGap);
}

// The button's x is 1196, which is 36 pixels in from the right edge of the second window, so the
// first one stays closed. The second advance gives the menu time to open.
void openTheNodesGroupMenu(toolkit::HeadlessView& view)
{
    view.advance(std::chrono::milliseconds(500));
    view.tap(kPanelNodesGroupMenuButton);
    view.advance(std::chrono::milliseconds(800));
}

ComponentPtr panelNodesTestingScene()
{
    return sceneWindowRow({nodesWindow({1280, 720}, SceneNodes::Testing),
                           nodesWindow({600, 720}, SceneNodes::PagedTesting)},
                          kSceneGap);
}

void startTheNodesGroupTests(toolkit::HeadlessView& view)
{
    view.advance(std::chrono::milliseconds(500));
    // The area ends at x 1296, the right edge of the wide window, so that the same text in the
    // narrow one cannot be picked. The narrow window is tapped by position instead.
    tapSceneText(view, QStringLiteral("测延迟"), QRectF(QPointF(), QSizeF(16 + 1280, 720)));
    view.tap(kPanelNodesHeaderTestButton);
    // Away from the button, whose tooltip would cover the strip.
    view.hover(QPointF(8, 8));
    view.advance(std::chrono::milliseconds(600));
}

ComponentPtr panelNodesRefreshingScene()
{
    return sceneWindowRow({nodesWindow({1280, 720}, SceneNodes::Refreshing),
                           nodesWindow({600, 720}, SceneNodes::Refreshing)},
                          kSceneGap);
}

void startTheNodesRefreshes(toolkit::HeadlessView& view)
{
    view.advance(std::chrono::milliseconds(500));
    const QString refresh = QStringLiteral("刷新节点");
    tapSceneText(view, refresh, QRectF(QPointF(), QSizeF(16 + 1280, 720)));
    // Starts in the middle of the gap, at x 1304, and ends at 1920. The narrow window spans 1312
    // to 1912, so the area leaves out the wide window's button, which has the same text.
    tapSceneText(view, refresh, QRectF(QPointF(16 + 1280 + 8, 0), QSizeF(16 + 600, 720)));
    // Away from the buttons, whose tooltips would cover the lists.
    view.hover(QPointF(8, 8));
}

ComponentPtr panelNodesStatesScene()
{
    return sceneWindowRow({nodesWindow({600, 720}, SceneNodes::Guest),
                           nodesWindow({600, 720}, SceneNodes::NoLines),
                           nodesWindow({600, 720}, SceneNodes::Exhausted)},
                          kSceneGap);
}

} // namespace ui::gallery
