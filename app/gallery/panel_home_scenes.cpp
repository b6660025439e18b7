/*
 * Builds gallery scenes of the panel's Home tab and its connect orb from fixed data, with no core
 * running. A scene function picks an account and a connection state for each window or orb. A
 * stateful host turns that pair into a reactive container in initState, and its build then passes
 * the container to the real HomeTab or XbConnectOrb, so the container has to exist before the
 * first build. Each host owns its container, which lets neighbouring windows show different
 * states. The help sheets need a mounted tab, so they open from a callback after the first frame.
 */
#include "app/gallery/panel_home_scenes.h"

#include "app/gallery/panel_scene_look.h"
#include "app/gallery/scene_layout.h"
#include "app/gallery/scene_window.h"
#include "app/providers/derived_config.h"
#include "app/providers/runtime_holders.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/shell/adapters/xb_core_run_state_provider.h"
#include "app/xboard/shell/chrome/xb_wall_clock.h"
#include "app/xboard/shell/tabs/home/home_card_holders.h"
#include "app/xboard/shell/tabs/home/home_info_sheets.h"
#include "app/xboard/shell/tabs/home/home_tab.h"
#include "app/xboard/shell/tabs/home/xb_connect_orb.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "reactive/container.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateful_component.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;
using xbpanel::XbConnState;
using xbpanel::XbCoreRunState;

// A fixed time keeps whatever is counted from this clock the same on every run. sceneContainer
// hands the function to XbWallClock and homeScenePlan counts the plan's end from it, so changing
// the date moves both and the plan still has five days left.
QDateTime homeSceneNow()
{
    return QDateTime(QDate(2026, 11, 12), QTime(10, 0));
}

// A plan five days from its end with 92 % of its traffic used.
xbpanel::XbDomainSubscription homeScenePlan()
{
    xbpanel::XbDomainSubscription plan;
    plan.email = "user@example.com";
    plan.planId = 3;
    plan.planName = "高级套餐";
    // The LL suffix makes the whole product 64-bit: 200 * 1024 * 1024 * 1024 is 214,748,364,800,
    // which does not fit a 32-bit int.
    plan.totalBytes = 200LL * 1024 * 1024 * 1024;
    plan.usedBytes = 184LL * 1024 * 1024 * 1024;
    // Comes to 2026-11-17 10:00, exactly five days after the scene's clock.
    plan.expiredAt = homeSceneNow().addDays(5);
    return plan;
}

// Spreads one display state over the four flags of a core run state. Booting leaves all four false
// and Disconnected sets bootstrapReady alone. On top of that flag, Connecting sets coreConnecting
// and started, Connected sets started, and Paused sets started and suspended. A further state
// needs a combination that differs from these five.
XbCoreRunState runStateOf(XbConnState state)
{
    XbCoreRunState run;
    run.bootstrapReady = state != XbConnState::Booting;
    run.coreConnecting = state == XbConnState::Connecting;
    // started is true while connecting as well, so it does not mean connected by itself;
    // coreConnecting and suspended tell the three started states apart.
    run.started = state == XbConnState::Connected || state == XbConnState::Paused ||
                  state == XbConnState::Connecting;
    run.suspended = state == XbConnState::Paused;
    return run;
}

enum class HomeSceneAccount { Guest, SignedIn };

// Returns a container holding the data of one scene; the caller owns it. Overrides must be in the
// vector before the container is made, because the vector is moved into it, while the groups and
// the sign-in go through notifiers and so need the finished container. SignedIn switches the exit
// address, the plan and the auth state together; a guest gets a failed exit check and neither of
// the other two.
std::unique_ptr<reactive::Container> sceneContainer(HomeSceneAccount account, XbConnState state,
                                                    reactive::TimerService& timers)
{
    xbpanel::XboardConfig config;
    config.enabled = true;
    config.brandName = "Ombrel加速";
    config.brandColor = kSceneBrand;
    std::vector<reactive::Override> overrides{
        xbpanel::panelConfigProvider.overrideWithValue(config),
        xbpanel::xbWallClockProvider.overrideWithValue(xbpanel::XbWallClock{&homeSceneNow}),
        xbpanel::xbCoreRunStateProvider.overrideWithValue(runStateOf(state))};
    // The line in use: a node of the first group, named with its flag.
    overrides.push_back(providers::selectedMapProvider.overrideWithValue(
        records::OrderedMap<std::string, std::string>{{"节点选择", "🇭🇰 香港 01"}}));
    // No lookup leaves the gallery: a signed-in scene knows its exit, a guest's check failed.
    xbpanel::XbIpStatus exit;
    if (account == HomeSceneAccount::SignedIn) {
        exit.ip = "203.0.113.8";
        exit.countryCode = "AE";
    } else {
        exit.failed = true;
    }
    overrides.push_back(xbpanel::homeIpStatusProvider.overrideWithValue(exit));
    if (account == HomeSceneAccount::SignedIn)
        overrides.push_back(xbpanel::userProfileProvider.overrideWithValue(homeScenePlan()));
    auto container = std::make_unique<reactive::Container>(std::move(overrides), timers);
    models::Group group;
    // name and now repeat the key and the value of the selectedMapProvider entry above. Change
    // them together, or the selection and the group will name different lines.
    group.name = "节点选择";
    group.now = "🇭🇰 香港 01";
    container->notifier(providers::groupsProvider)->setState({group});
    // Applied last, so whatever reacts to the sign-in finds the plan and the groups already in
    // place.
    if (account == HomeSceneAccount::SignedIn)
        container->notifier(xbpanel::authStateProvider)
            ->applyState(xbpanel::AuthState::Authenticated);
    return container;
}

// The panel's ground under a view, in the scene's brand.
class HomeSceneGround final : public toolkit::StatelessComponent {
public:
    explicit HomeSceneGround(ComponentPtr child) : m_child(std::move(child)) {}

    // Only sets the brand theme and leaves the background to Paint. The context given to this
    // build lies above the new theme, so tokens read from it would not carry the scene's brand.
    ComponentPtr build(toolkit::BuildContext&) const override
    {
        return std::make_shared<xbpanel::XbBrandTheme>(xbpanel::xbBrandColorFromArgb(kSceneBrand),
                                                       std::make_shared<Paint>(m_child));
    }

private:
    // A component of its own so that its build gets a context below XbBrandTheme, where
    // XbTokens::of yields the background that belongs to the brand.
    class Paint final : public toolkit::StatelessComponent {
    public:
        explicit Paint(ComponentPtr child) : m_child(std::move(child)) {}
        ComponentPtr build(toolkit::BuildContext& context) const override
        {
            return toolkit::DecoratedBox::colored(xbpanel::XbTokens::of(context).background,
                                                  m_child);
        }

    private:
        ComponentPtr m_child;
    };

    ComponentPtr m_child;
};

enum class HomeSceneSheet { None, ProxyMode, Takeover };

// The Home tab over a container of its own, on the view's clock. No core runs: the orb shows
// the scene's state and the tab has no adapters. A sheet opens over it after its first frame,
// as the tab's help opens it.
class PanelHomeHost final : public toolkit::StatefulComponent {
public:
    PanelHomeHost(HomeSceneAccount account, XbConnState state, HomeSceneSheet sheet)
        : m_account(account), m_state(state), m_sheet(sheet)
    {}

    [[nodiscard]] HomeSceneAccount account() const { return m_account; }
    [[nodiscard]] XbConnState state() const { return m_state; }
    [[nodiscard]] HomeSceneSheet sheet() const { return m_sheet; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    HomeSceneAccount m_account;
    XbConnState m_state;
    HomeSceneSheet m_sheet;
};

class PanelHomeHostState final : public toolkit::StateOf<PanelHomeHost> {
public:
    // The key is on the Align around the tab, inside HomeSceneGround, so the context that
    // initState's callback takes from it lies below the brand theme. The login and node callbacks
    // do nothing, so tapping them leaves the scene as it is.
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<HomeSceneGround>(std::make_shared<toolkit::Align>(
            std::make_shared<xbpanel::HomeTab>(
                xbpanel::HomeTabParts{.container = *m_container,
                                      .connect = nullptr,
                                      .nodes = nullptr,
                                      .onLogin = [] {},
                                      .onTapToNodes = [](std::string, std::string) {}}),
            toolkit::Alignment::topLeft, std::nullopt, std::nullopt, m_tab.key()));
    }

protected:
    void initState() override
    {
        // Made here and not in build: build dereferences it, and a rebuild must find the same
        // container instead of starting over with fresh data.
        m_container =
            sceneContainer(component().account(), component().state(), scheduler().timers());
        if (component().sheet() == HomeSceneSheet::None)
            return;
        // Opened from inside the tab, in the brand it reads there.
        scheduler().addPostFrameCallback([this](toolkit::FrameTime) {
            // The key has a context only while the Align is mounted, which is why this waits for
            // the frame to finish. Without a context no sheet opens.
            toolkit::BuildContext* tab = m_tab.currentContext();
            if (!tab)
                return;
            // None has already returned above, so the else branch stands for Takeover. A new sheet
            // value needs a branch of its own here, or it would open the takeover sheet.
            if (component().sheet() == HomeSceneSheet::ProxyMode)
                xbpanel::showProxyModeSheet(*tab);
            else
                xbpanel::showTakeoverSheet(*tab);
        });
    }

private:
    std::unique_ptr<reactive::Container> m_container;
    toolkit::GlobalKey m_tab;
};

std::unique_ptr<toolkit::State> PanelHomeHost::createState() const
{
    return std::make_unique<PanelHomeHostState>();
}

// One orb over a container of its own.
class OrbHost final : public toolkit::StatefulComponent {
public:
    OrbHost(XbConnState state, xbpanel::XbOrbViewer viewer, xbpanel::XbOrbLabels labels)
        : m_state(state), m_viewer(viewer), m_labels(labels)
    {}

    [[nodiscard]] XbConnState state() const { return m_state; }
    [[nodiscard]] xbpanel::XbOrbViewer viewer() const { return m_viewer; }
    [[nodiscard]] xbpanel::XbOrbLabels labels() const { return m_labels; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    XbConnState m_state;
    xbpanel::XbOrbViewer m_viewer;
    xbpanel::XbOrbLabels m_labels;
};

class OrbHostState final : public toolkit::StateOf<OrbHost> {
public:
    // Labels below the orb need height, so that form gets a 190 by 280 box and an orb of 170. With
    // the labels inside, the box is 190 square and the orb 177. The width is the same in both,
    // which keeps the columns of the two rows in line.
    ComponentPtr build(toolkit::BuildContext&) override
    {
        const bool below = component().labels() == xbpanel::XbOrbLabels::Below;
        return toolkit::ConstrainedBox::sized(
            190, below ? 280 : 190,
            std::make_shared<xbpanel::XbConnectOrb>(
                *m_container, nullptr, nullptr,
                xbpanel::XbConnectOrbOptions{.size = below ? 170.0 : 177.0,
                                             .viewer = component().viewer(),
                                             .labels = component().labels(),
                                             .checkConnectBlock = {}}));
    }

protected:
    void initState() override
    {
        // The guest's orb also gets a signed-in container; its locked look comes from the viewer
        // option alone.
        m_container =
            sceneContainer(HomeSceneAccount::SignedIn, component().state(), scheduler().timers());
    }

private:
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> OrbHost::createState() const
{
    return std::make_unique<OrbHostState>();
}

// Each call makes a new host and with it a new container, so two windows of a scene share no
// state.
ComponentPtr homeWindow(QSizeF size, HomeSceneAccount account, XbConnState state,
                        HomeSceneSheet sheet = HomeSceneSheet::None)
{
    return std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
        .size = size, .home = std::make_shared<PanelHomeHost>(account, state, sheet)});
}

// Five signed-in orbs, one for each state, then the guest's: six boxes of 190 with no gap make a
// row 1140 wide.
ComponentPtr orbRow(xbpanel::XbOrbLabels labels)
{
    std::vector<ComponentPtr> orbs;
    for (const XbConnState state :
         {XbConnState::Booting, XbConnState::Disconnected, XbConnState::Connecting,
          XbConnState::Connected, XbConnState::Paused})
        orbs.push_back(std::make_shared<OrbHost>(state, xbpanel::XbOrbViewer::SignedIn, labels));
    orbs.push_back(
        std::make_shared<OrbHost>(XbConnState::Disconnected, xbpanel::XbOrbViewer::Guest, labels));
    return packedRow(std::move(orbs), 0);
}

} // namespace

// The desktop window is still booting, while the mobile one is past the bootstrap and merely
// disconnected.
ComponentPtr panelHomeGuestScene()
{
    return sceneWindowRow(
        {homeWindow(kPanelHomeDesktop, HomeSceneAccount::Guest, XbConnState::Booting),
         homeWindow(kPanelHomeMobile, HomeSceneAccount::Guest, XbConnState::Disconnected)},
        kSceneGap);
}

ComponentPtr panelHomeSignedInScene()
{
    return sceneWindowRow(
        {homeWindow(kPanelHomeDesktop, HomeSceneAccount::SignedIn, XbConnState::Connected),
         homeWindow(kPanelHomeMobile, HomeSceneAccount::SignedIn, XbConnState::Connecting)},
        kSceneGap);
}

ComponentPtr panelHomeSheetsScene()
{
    return sceneWindowRow({homeWindow(kPanelHomeDesktop, HomeSceneAccount::SignedIn,
                                      XbConnState::Paused, HomeSceneSheet::ProxyMode),
                           homeWindow(kPanelHomeMobile, HomeSceneAccount::SignedIn,
                                      XbConnState::Disconnected, HomeSceneSheet::Takeover)},
                          kSceneGap);
}

// The content has to fit kPanelHomeOrbsSceneSize, 1180 by 560. The rows are 1140 wide and the
// padding adds 32, giving 1172; the heights are 190 + 24 + 280 + 32 = 526. A seventh orb in a row
// would need a wider scene.
ComponentPtr panelHomeOrbsScene()
{
    return std::make_shared<HomeSceneGround>(std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets::all(16),
        packedColumn({orbRow(xbpanel::XbOrbLabels::Inside), orbRow(xbpanel::XbOrbLabels::Below)},
                     24)));
}

} // namespace ui::gallery
