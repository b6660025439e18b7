/*
 * Hosts the panel's tabs in one of two layouts, a swipeable page view with a bottom bar or a
 * navigation rail beside a nested navigator. Taps, swipes and jumps from other tabs end in
 * m_index; the next build makes the tabs from it through the builder in the shell's parts and
 * hands them to the layout. The adapters the tabs use live in the shell state and reach them
 * through a child container. Update offers and expired sign-ins wait for the end of a frame and
 * check their conditions again before they show anything.
 */
#include "app/xboard/shell/xboard_app_shell.h"

#include "app/providers/view_mode.h"
#include "app/ui/screen_state.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/pages/invite/invite_glyphs.h"
#include "app/xboard/pages/settings/xb_settings_page.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/update_offer_memory.h"
#include "app/xboard/providers/xb_update_providers.h"
#include "app/xboard/shell/adapters/xb_connect_adapter.h"
#include "app/xboard/shell/adapters/xb_container_connect_port.h"
#include "app/xboard/shell/adapters/xb_nodes_adapter.h"
#include "app/xboard/shell/chrome/xb_bottom_bar.h"
#include "app/xboard/shell/chrome/xb_content_header.h"
#include "app/xboard/shell/chrome/xb_error_boundary.h"
#include "app/xboard/shell/chrome/xb_keep_alive_tab.h"
#include "app/xboard/shell/chrome/xb_nav_items.h"
#include "app/xboard/shell/chrome/xb_nav_rail.h"
#include "app/xboard/shell/sheets/login_sheet.h"
#include "app/xboard/shell/sheets/xb_sheet_presenter.h"
#include "app/xboard/shell/tabs/home/home_tab.h"
#include "app/xboard/shell/tabs/mine/mine_tab.h"
#include "app/xboard/shell/tabs/nodes/nodes_tab.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_tokens.h"
#include "app/xboard/widgets/xb_update_dialog.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include "toolkit/animation/curves.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/page_view.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/safe_area.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/visibility.h"

#include <QDebug>

#include <array>

namespace xbpanel {

// Follows the app's own view mode. The shell state watches it to choose the layout and listens to
// it to renew the page controller.
const reactive::Provider<bool> xbIsMobileViewProvider{
    [](reactive::Ref& ref) { return ref.watch(providers::isMobileViewProvider); },
    reactive::Lifetime::Kept};
// This slot and the next are filled by the shell state's child container. The pointers are not
// owning and are null when the shell was given no matching part, so readers must allow for null.
const reactive::Provider<XbNodesAdapter*> xbNodesAdapterProvider =
    reactive::slot<XbNodesAdapter*>("xbNodesAdapter");
const reactive::Provider<XbConnectAdapter*> xbConnectAdapterProvider =
    reactive::slot<XbConnectAdapter*>("xbConnectAdapter");

namespace {

using toolkit::ComponentPtr;

constexpr int kTabCount = 4;

// The page behind the shell's layouts, in the panel's background colour.
class XbShellGround final : public toolkit::StatelessComponent {
public:
    explicit XbShellGround(ComponentPtr child) : m_child(std::move(child)) {}

    ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return toolkit::DecoratedBox::colored(XbTokens::of(context).background, m_child);
    }

private:
    ComponentPtr m_child;
};

// Shows one child of several and keeps the others built, still and out of sight and of the
// keyboard's reach.
ComponentPtr indexedStack(int shown, const std::vector<ComponentPtr>& children)
{
    // Position in the vector is the tab index, so the caller must pass a child for every tab, even
    // one not built yet.
    std::vector<ComponentPtr> layers;
    for (int index = 0; index < int(children.size()); ++index)
        layers.push_back(std::make_shared<toolkit::Visibility>(
            index == shown, children[std::size_t(index)], toolkit::KeepState::Yes));
    return std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                            toolkit::StackFit::Expand);
}

// Owns the current tab, the adapters and both layouts' controllers. setState changes the fields,
// build() turns them into tabs and a layout, and the desktop stack, which its route builds only
// once, is refreshed through m_stackRevision. Dialogs and sheets go above the shell, while pages
// pushed by desktop tabs stay inside the content navigator.
class XboardAppShellState final : public ui::ScreenState<XboardAppShell> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        const toolkit::Color brand = xbBrandColorFromArgb(watch(panelConfigProvider).brandColor);
        const bool mobile = watch(xbIsMobileViewProvider);
        // Must come before the layout, since both layouts read m_tabs.
        buildTabs(mobile);
        const ComponentPtr layout = mobile ? mobileLayout() : desktopLayout();
        return std::make_shared<XbBrandTheme>(brand, std::make_shared<XbShellGround>(layout));
    }

protected:
    void initState() override
    {
        XbErrorBoundary::installOnce();
        qDebug().noquote() << "[XB-VERSION]" << kXbShellVersion;
        reactive::Container& container = this->container();
        const XboardAppShellParts& parts = component().parts();
        // Each adapter exists only if its part was given; otherwise its pointer stays null and is
        // passed on as null.
        if (parts.proxies)
            m_nodes = std::make_unique<XbNodesAdapter>(container, *parts.proxies);
        if (parts.running) {
            m_connectPort = std::make_unique<XbContainerConnectPort>(container, *parts.running);
            m_connect = std::make_unique<XbConnectAdapter>(*m_connectPort);
        }
        // Comes after the adapters because the overrides store their raw pointers. The tabs must
        // read through this scope, as the outer container does not have these overrides.
        m_scope = std::make_unique<reactive::Container>(
            container, std::vector<reactive::Override>{
                           xbNodesAdapterProvider.overrideWithValue(m_nodes.get()),
                           xbConnectAdapterProvider.overrideWithValue(m_connect.get())});
        m_pages = std::make_unique<toolkit::PageController>(0);
        listen(authExpiryNoticeProvider,
               [this](const int* previous, const int& next) { onExpiryNotice(previous, next); });
        // An update that is withdrawn arrives here as an empty value and needs no offer.
        listen(availableUpdateProvider, [this](const auto*, const auto& update) {
            if (update)
                offerUpdate();
        });
        // The build watches the layout; the switch to pages brings their controller.
        listen(xbIsMobileViewProvider, [this](const auto*, const bool& mobile) {
            // The pages come back on the tab the rail had chosen, as the bar shows it. The
            // rail's layout has no page view; a controller still in use is on that page.
            if (mobile && !m_pages->hasClients())
                m_pages = std::make_unique<toolkit::PageController>(shownPage());
        });
    }

    void didChangeDependencies() override
    {
        // Depending on the route brings this call when a page above the shell pops, which is
        // when a deferred update offer gets its chance.
        (void)toolkit::ModalRoute::of(context());
        // Covers an update that was already known when the listener had nothing new to report.
        if (container().read(availableUpdateProvider))
            offerUpdate();
    }

    void dispose() override
    {
        // Goes in reverse order of creation: the scope holds pointers to the adapters, and the
        // connect adapter was built on the port, so each user goes before what it uses.
        m_scope.reset();
        m_connect.reset();
        m_connectPort.reset();
        m_nodes.reset();
        m_pages.reset();
    }

private:
    // The page of the mobile layout for the current tab: settings has none and shows Home.
    [[nodiscard]] int shownPage() const { return m_index < kXbSettingsTab ? m_index : kXbHomeTab; }

    // The result can be null, as the mobile layout places no navigator under this key; callers
    // must check it.
    [[nodiscard]] toolkit::NavigatorState* contentNavigator() const
    {
        return m_navigatorKey.currentState<toolkit::NavigatorState>();
    }

    void buildTabs(bool mobile)
    {
        // The inputs are made anew for every build, so the tabs see the current target and whether
        // Mine is the chosen tab.
        XbTabInputs inputs{.scope = *m_scope,
                           .onLogin = [this] { openLogin(); },
                           .onTapToNodes =
                               [this](std::string group, std::string node) {
                                   onTapToNodes(std::move(group), std::move(node));
                               },
                           .onOpenMine = [this] { onTabSelected(kXbMineTab); },
                           .targetGroup = m_targetGroup,
                           .targetNode = m_targetNode,
                           .targetRevision = m_targetRevision,
                           .mineActive = m_index == kXbMineTab};
        const XbTabBuilder& tabs = component().parts().tabs;
        const std::vector<XbBottomBarItem>& items = xbNavItems();
        // A tab is built once it is first chosen, and kept built, so that the first frame
        // builds Home alone. The pages of the mobile layout can be swiped to, so all of them are
        // built there.
        for (int index = 0; index < kTabCount; ++index) {
            bool& built = m_built[std::size_t(index)];
            // The flag is only ever raised. After a switch from mobile to desktop, the tabs built
            // for the pages therefore stay built.
            built = built || (mobile && index < kXbSettingsTab);
            m_tabs[std::size_t(index)] =
                built ? std::make_shared<XbErrorBoundary>(tabs(index, inputs),
                                                          items[std::size_t(index)].label)
                      : nullptr;
        }
        // The desktop stack's page is built once by its route; it follows the shell through this.
        m_stackRevision.setValue(m_stackRevision.value() + 1);
    }

    ComponentPtr mobileLayout()
    {
        // Every page here is set, because buildTabs(true) has just built all tabs below the
        // settings index. The delegate below captures its own copy of the vector, since it can be
        // called after this function has returned.
        std::vector<ComponentPtr> pages(m_tabs.begin(), m_tabs.begin() + kXbSettingsTab);
        toolkit::PageViewOptions options;
        options.controller = m_pages.get();
        options.onPageChanged = [this](int page) { onPageChanged(page); };
        const ComponentPtr view = std::make_shared<toolkit::PageView>(
            options, toolkit::SliverChildBuilderDelegate{
                         [pages](toolkit::BuildContext&, int index) -> ComponentPtr {
                             return std::make_shared<XbKeepAliveTab>(pages[std::size_t(index)]);
                         },
                         int(pages.size()),
                         {}});
        // The bottom edge is left out of the safe area because the bar, not the page view, stands
        // there.
        toolkit::FlexOptions column;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return toolkit::Flex::column(
            {toolkit::Flexible::expanded(std::make_shared<toolkit::SafeArea>(
                 view,
                 toolkit::SafeEdges{.left = true, .top = true, .right = true, .bottom = false})),
             std::make_shared<XbBottomBar>(
                 shownPage(), [this](int index) { onTabSelected(index); }, xbBottomBarItems())},
            column);
    }

    ComponentPtr desktopLayout()
    {
        toolkit::NavigatorOptions options;
        toolkit::PageRouteOptions still;
        // With no duration the stack appears at once instead of sliding in.
        still.duration = std::chrono::milliseconds(0);
        // Any name the content area is asked for shows the stack; pages the tabs push come on
        // top of it.
        const auto stackPage = [this](toolkit::BuildContext&) -> ComponentPtr {
            return std::make_shared<toolkit::ListenableBuilder>(
                m_stackRevision, [this](toolkit::BuildContext&) {
                    // Unbuilt tabs are null here. An empty box takes their place so that the
                    // positions still match the tab indices.
                    std::vector<ComponentPtr> children(m_tabs.begin(), m_tabs.end());
                    for (ComponentPtr& child : children)
                        if (!child)
                            child = toolkit::ConstrainedBox::sized(0, 0);
                    // The index is read from the notifier when the builder runs, not when the
                    // route was made, so the stack shows the tab chosen last.
                    return indexedStack(m_indexNotifier.value(), children);
                });
        };
        // The route keeps the builder it was first given, so later changes reach it through the
        // fields and notifiers that builder reads.
        options.initialRouteObject = std::make_shared<toolkit::PageRoute>(stackPage, still);
        options.routeFactory = [stackPage, still](const toolkit::RouteSettings& settings) {
            toolkit::PageRouteOptions named = still;
            named.settings = settings;
            return std::make_shared<toolkit::PageRoute>(stackPage, named);
        };
        toolkit::FlexOptions row;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        // The key lets popContentToFirst reach this navigator's state. The rail's second callback
        // leads to Mine.
        return std::make_shared<toolkit::SafeArea>(toolkit::Flex::row(
            {std::make_shared<XbNavRail>(
                 container(), m_index, [this](int index) { onTabSelected(index); },
                 [this] { onTabSelected(kXbMineTab); }),
             toolkit::Flexible::expanded(
                 std::make_shared<toolkit::Navigator>(std::move(options), m_navigatorKey.key()))},
            row));
    }

    void popContentToFirst()
    {
        // Leaves the tab stack itself in place, since it is the first route and cannot be popped.
        // Without a content navigator nothing happens.
        toolkit::NavigatorState* navigator = contentNavigator();
        while (navigator && navigator->canPop())
            navigator->pop();
    }

    void onTabSelected(int index)
    {
        // Choosing the current tab again closes the pages pushed on top of it.
        if (index == m_index) {
            popContentToFirst();
            return;
        }
        switchTo(index);
    }

    // Pages pushed in the content area are closed first, as they would otherwise cover the new
    // tab. Unlike onTabSelected, this also runs through when the index is already the current one.
    void switchTo(int index)
    {
        popContentToFirst();
        setState([this, index] {
            m_index = index;
            // Set together with the index, so that the next build already makes the tab; otherwise
            // the desktop stack would show an empty box.
            m_built[std::size_t(index)] = true;
        });
        m_indexNotifier.setValue(index);
        // The page controller is moved only when a page view is attached and the tab has a page.
        // The rail's layout and the settings tab need nothing more than the new index.
        if (!m_pages->hasClients() || index >= kXbSettingsTab)
            return;
        if (toolkit::MediaScope::disableAnimationsOf(context()))
            m_pages->jumpToPage(index);
        else
            m_pages->animateToPage(index, XboardAppShell::kPageMotion,
                                   toolkit::curves::easeOutCubic());
    }

    void onPageChanged(int page)
    {
        // After a tap the index is already set when the page view reports the target page, so that
        // report changes nothing. A swipe gets past this check and brings the bar along.
        if (page == m_index)
            return;
        setState([this, page] {
            m_index = page;
            m_built[std::size_t(page)] = true;
        });
        m_indexNotifier.setValue(page);
    }

    void onTapToNodes(std::string group, std::string node)
    {
        // The strings are moved out of the parameters by reference, which relies on setState
        // running the function before it returns.
        setState([this, &group, &node] {
            m_targetGroup = std::move(group);
            m_targetNode = std::move(node);
            // Counts every request, so that asking for the same group and node twice still gives a
            // new value, say 1 and then 2.
            ++m_targetRevision;
        });
        switchTo(kXbNodesTab);
    }

    void openLogin()
    {
        if (!isMounted())
            return;
        // The sheet is built with the shell's scope, not the outer container, so it sees the same
        // overrides as the tabs. The builder captures this pointer rather than the state.
        reactive::Container* scope = m_scope.get();
        auto shown = showXbSheet(context(), [scope](toolkit::BuildContext&) -> ComponentPtr {
            return std::make_shared<LoginSheet>(*scope);
        });
        reactive::spawn(std::move(shown), "shell login sheet");
    }

    // After the current frame, with the shell still shown.
    void afterFrame(std::function<void()> step)
    {
        // The callback runs only at the end of a frame, so one is requested in case none is due.
        // The token is checked first because the state may be gone by then.
        toolkit::FrameScheduler& frames = context().scheduler();
        frames.addPostFrameCallback(
            [alive = this->alive(), step = std::move(step)](toolkit::FrameTime) {
                if (alive.isAlive())
                    step();
            });
        frames.scheduleFrame();
    }

    // False while another route lies above the shell. A shell without an enclosing route counts as
    // current.
    [[nodiscard]] bool routeIsCurrent()
    {
        toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(context());
        return !route || route->isCurrent();
    }

    void offerUpdate()
    {
        // While an offer waits for its frame, further calls are dropped, so the listener and
        // didChangeDependencies cannot queue two dialogs. A covered shell returns before the flag
        // is set and can try again later.
        if (m_updatePromptPending || !routeIsCurrent())
            return;
        m_updatePromptPending = true;
        afterFrame([this] {
            const std::optional<xboard::AppUpdateModel> update =
                container().read(availableUpdateProvider);
            // Checked again because the frame in between may have brought a new route, an unmount
            // or a withdrawn update.
            if (isMounted() && routeIsCurrent() && update) {
                UpdateOfferMemory memory(container().read(panelPreferencesProvider));
                if (!memory.shouldOffer(*update))
                    return;
                // Remembered before the dialog opens, so the offer counts as made however the
                // dialog is closed.
                memory.remember(*update);
                showXbUpdateDialog(context(), container(), *update);
                return;
            }
            // Reached only when the offer was put off. Once the memory has been asked, the flag
            // stays set, so this state shows at most one update dialog.
            m_updatePromptPending = false;
        });
    }

    void onExpiryNotice(const int*, int notice)
    {
        // Notices are a rising count. After 1 has been handled, another 1 is ignored and 2 is
        // taken.
        if (notice <= m_lastExpiryNotice)
            return;
        m_lastExpiryNotice = notice;
        afterFrame([this, notice] {
            reactive::Container& container = this->container();
            // A newer notice or a sign-in that happened meanwhile makes this one out of date, and
            // it is dropped without a toast.
            if (!isMounted() || container.read(authExpiryNoticeProvider) != notice ||
                container.read(authStateProvider) != AuthState::Unauthenticated)
                return;
            // Everything above the shell is closed first, so that the Mine tab is in view when the
            // toast appears.
            returnToShell();
            switchTo(kXbMineTab);
            XbCenterToast::show(context(), QStringLiteral("登录已过期，请重新登录"),
                                {.icon = xbLockGlyph(), .tone = XbToastTone::Warning});
        });
    }

    // Closes every sheet, dialog and page the root navigator holds above the shell.
    void returnToShell()
    {
        toolkit::NavigatorState* root =
            toolkit::Navigator::of(context(), toolkit::NavigatorLookup::Root);
        if (!root)
            return;
        // Pops until the shell's own route is on top. If the shell has no route, popping ends at
        // the root navigator's first one.
        toolkit::Route* own = toolkit::ModalRoute::enclosing(context());
        while (root->canPop() && root->currentRoute() != own)
            root->pop();
    }

    int m_index = kXbHomeTab;
    std::unique_ptr<toolkit::PageController> m_pages;
    toolkit::GlobalKey m_navigatorKey;
    // Mirrors m_index for the desktop stack's builder and must be set wherever m_index changes.
    toolkit::ValueNotifier<int> m_indexNotifier{kXbHomeTab};
    // The number itself has no meaning; each change makes the desktop stack rebuild with the
    // current m_tabs.
    toolkit::ValueNotifier<int> m_stackRevision{0};
    std::array<ComponentPtr, kTabCount> m_tabs;
    std::optional<std::string> m_targetGroup;
    std::optional<std::string> m_targetNode;
    int m_targetRevision = 0;
    // The tabs built so far, which stay built.
    std::array<bool, kTabCount> m_built{[] {
        std::array<bool, kTabCount> built{};
        built[std::size_t(kXbHomeTab)] = true;
        return built;
    }()};
    bool m_updatePromptPending = false;
    int m_lastExpiryNotice = 0;

    // Declared in order of dependence: members are destroyed in reverse, so the scope goes before
    // the adapters it points to, and the connect adapter before its port.
    std::unique_ptr<XbNodesAdapter> m_nodes;
    std::unique_ptr<XbContainerConnectPort> m_connectPort;
    std::unique_ptr<XbConnectAdapter> m_connect;
    std::unique_ptr<reactive::Container> m_scope;
};

} // namespace

// Makes the component for one tab index. The shell calls its builder again on every build for each
// tab already built, so this only puts components together and keeps no state.
ComponentPtr xbShellTab(int index, const XbTabInputs& inputs)
{
    if (index == kXbHomeTab)
        return std::make_shared<HomeTab>(
            HomeTabParts{.container = inputs.scope,
                         .connect = inputs.scope.read(xbConnectAdapterProvider),
                         .nodes = inputs.scope.read(xbNodesAdapterProvider),
                         .onLogin = inputs.onLogin,
                         .onTapToNodes = inputs.onTapToNodes});
    if (index == kXbSettingsTab)
        return std::make_shared<XbSettingsPage>(
            inputs.scope, XbSettingsForm::Embedded,
            std::make_shared<XbContentHeader>(
                XbContentHeaderOptions{.title = QStringLiteral("设置")}));
    if (index == kXbMineTab)
        return std::make_shared<MineTab>(
            inputs.scope, MineTabOptions{.onLogin = inputs.onLogin, .active = inputs.mineActive});
    if (index == kXbNodesTab)
        return std::make_shared<NodesTab>(inputs);
    // An index that matches no tab gives an empty box rather than null, so the result can always
    // be placed in a layout.
    return toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt);
}

std::unique_ptr<toolkit::State> XboardAppShell::createState() const
{
    return std::make_unique<XboardAppShellState>();
}

} // namespace xbpanel
