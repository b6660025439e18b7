#include "app/xboard/shell/tabs/nodes/nodes_tab.h"

#include "app/ui/screen_state.h"
#include "app/xboard/pages/plans/plan_list_page.h"
#include "app/xboard/pages/plans/reset_traffic_page.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/providers/subscription_sync_status.h"
#include "app/xboard/shell/adapters/xb_nodes_adapter.h"
#include "app/xboard/shell/chrome/xb_content_header.h"
#include "app/xboard/shell/chrome/xb_shell_glyphs.h"
#include "app/xboard/shell/chrome/xb_tab_refresh_indicator.h"
#include "app/xboard/shell/chrome/xb_wall_clock.h"
#include "app/xboard/shell/tabs/mine/mine_glyphs.h"
#include "app/xboard/shell/tabs/nodes/nodes_glyphs.h"
#include "app/xboard/shell/tabs/nodes/xb_group_page_offsets.h"
#include "app/xboard/shell/tabs/nodes/xb_group_rail.h"
#include "app/xboard/shell/tabs/nodes/xb_group_tab_bar.h"
#include "app/xboard/shell/tabs/nodes/xb_group_tabs.h"
#include "app/xboard/shell/tabs/nodes/xb_node_group.h"
#include "app/xboard/shell/tabs/nodes/xb_nodes_block.h"
#include "app/xboard/shell/tabs/nodes/xb_nodes_header.h"
#include "app/xboard/shell/tabs/nodes/xb_nodes_refresh_action.h"
#include "app/xboard/sync/xboard_subscription_service.h"
#include "app/xboard/view_models/xb_refresh_throttle_guard.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_empty_state.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_page_push.h"

#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

[[nodiscard]] double contentWidthFor(double width)
{
    if (width >= 2400)
        return 1480;
    if (width >= 1680)
        return 1240;
    return 1000;
}

[[nodiscard]] QString refreshToastOf(XbSyncOutcome outcome)
{
    switch (outcome) {
    case XbSyncOutcome::SubscriptionExpired:
        return QStringLiteral("套餐已过期，请前往续费 / 购买");
    case XbSyncOutcome::TrafficExhausted:
        return QStringLiteral("本周期流量已用尽，请购买流量包或更改套餐");
    case XbSyncOutcome::NoSubscription:
        return QStringLiteral("当前套餐无可用线路，请购买套餐");
    case XbSyncOutcome::AuthExpired:
        return QStringLiteral("登录已过期，请重新登录");
    case XbSyncOutcome::Ok:
    case XbSyncOutcome::Skipped:
    case XbSyncOutcome::Failed:
        break;
    }
    return QStringLiteral("刷新失败，请稍后重试");
}

class NodesTabState final : public ui::ScreenState<NodesTab> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        // Every holder is watched before the first return, so that a guest's tab keeps its
        // watches for the sign-in.
        const bool signedIn = watch(authStateProvider) == AuthState::Authenticated;
        const XbNodesBlock block =
            blockOf(watch(userProfileProvider), watch(subscriptionSyncStatusProvider));
        const XbNodesView view = watch(xbNodesViewProvider);
        if (!signedIn)
            return guest();
        if (block != XbNodesBlock::None)
            return blocked(block == XbNodesBlock::NoLines ? noLines() : exhausted());
        if (view.groups.empty())
            return blocked(noLines());
        return std::make_shared<toolkit::LayoutBuilder>(
            [this, view](toolkit::BuildContext& context,
                         const toolkit::BoxConstraints& constraints) {
                if (constraints.maxWidth >= NodesTab::kWideFrom)
                    return wide(view, constraints.maxWidth);
                if (lumiq::Theme::of(context).platform() == lumiq::TargetPlatform::Android)
                    return paged(view);
                return narrow(view);
            });
    }

protected:
    void initState() override
    {
        reactive::Container& container = this->container();
        m_throttle = std::make_unique<XbRefreshThrottleGuard>(container.timers(), [this] {
            if (isMounted())
                setState();
        });
        listen(authStateProvider, [this](const auto*, const auto&) { signInChanged(); });
        // The build watches the view; what a change of mode moves is the selected group.
        listen(xbNodesViewProvider, [this](const XbNodesView* previous, const XbNodesView& next) {
            if (isMounted())
                followMode(previous, next);
        });
        applyTarget();
    }
    void didUpdateComponent(const toolkit::Component&) override
    {
        if (component().inputs().targetRevision != m_appliedTargetRevision)
            applyTarget();
    }
    void dispose() override { m_throttle->dispose(); }

private:
    [[nodiscard]] XbNodesAdapter* adapter() const
    {
        return container().read(xbNodesAdapterProvider);
    }

    void applyTarget()
    {
        const XbTabInputs& inputs = component().inputs();
        m_appliedTargetRevision = inputs.targetRevision;
        if (!inputs.targetGroup)
            return;
        m_selected = inputs.targetGroup;
        m_focusNode = inputs.targetNode;
    }

    // Global mode has one group, so turning it on shows that group. A tab with no group asked
    // for shows the current one, which in global mode is that group; leaving global mode keeps
    // it, while it is listed, as though it had been asked for.
    void followMode(const XbNodesView* previous, const XbNodesView& next)
    {
        const bool wasGlobal = previous && previous->global;
        if (next.global && !wasGlobal)
            m_selected = next.currentGroupName;
        else if (!next.global && wasGlobal && !m_selected)
            m_selected = previous->currentGroupName;
    }

    void signInChanged()
    {
        if (!isMounted())
            return;
        m_throttle->reset();
        setState([this] {
            m_refreshing = false;
            m_pageOffsets = std::make_shared<XbGroupPageOffsets>();
        });
    }

    [[nodiscard]] XbNodesBlock blockOf(const reactive::AsyncValue<XbDomainSubscription>& profile,
                                       const std::optional<SubscriptionSyncStatus>& status) const
    {
        reactive::Container& container = this->container();
        return xbNodesBlockOf(status, container.notifier(authStateProvider)->sessionRevision(),
                              profile.hasError() ? nullptr : profile.data(),
                              container.read(xbWallClockProvider).now());
    }

    // The refresh handed to the views: pull-to-refresh awaits it, buttons start it.
    [[nodiscard]] std::function<QCoro::Task<void>()> refreshOperation()
    {
        return [this] { return refreshNodes(); };
    }
    [[nodiscard]] std::function<void()> refreshTap()
    {
        return [this] { reactive::spawn(refreshNodes(), "nodes tab refresh"); };
    }

    QCoro::Task<void> refreshNodes()
    {
        reactive::Container& container = this->container();
        if (container.read(authStateProvider) != AuthState::Authenticated || m_refreshing)
            co_return;
        if (m_throttle->isThrottled()) {
            XbCenterToast::showShort(context(), QStringLiteral("节点刚刷新过，请稍后再试"));
            co_return;
        }
        const std::shared_ptr<AuthStateNotifier> auth = container.notifier(authStateProvider);
        const long long revision = auth->sessionRevision();
        const auto alive = this->alive();
        setState([this] { m_refreshing = true; });
        // A sync that cannot start failed, answered below like the others.
        XbSyncOutcome outcome = XbSyncOutcome::Failed;
        if (const std::shared_ptr<XboardSubscriptionService> service =
                startedSubscriptionService(container)) {
            auto sync = service->sync(SyncForce::Yes);
            outcome = co_await std::move(sync);
        }
        if (!alive.isAlive() || !isMounted() || auth->sessionRevision() != revision ||
            container.read(authStateProvider) != AuthState::Authenticated)
            co_return;
        m_throttle->markRefreshed();
        setState([this] { m_refreshing = false; });
        container.notifier(subscriptionSyncStatusProvider)->record(outcome, revision);
        if (outcome != XbSyncOutcome::Ok)
            XbCenterToast::showShort(context(), refreshToastOf(outcome));
    }

    [[nodiscard]] int remaining() const { return m_throttle->throttleSeconds(); }

    ComponentPtr guest()
    {
        return std::make_shared<XbEmptyState>(
            xbPublicGlyph(), QStringLiteral("登录后查看专属线路"),
            QStringLiteral("高速节点由服务端下发，\n登录账号即可同步全部线路。"),
            XbEmptyStateOptions{.action =
                                    XbEmptyStateAction{QStringLiteral("立即登录"), xbLoginGlyph(),
                                                       component().inputs().onLogin}});
    }

    ComponentPtr noLines()
    {
        return std::make_shared<XbEmptyState>(
            xbCloudOffGlyph(), QStringLiteral("当前无可用线路"),
            QStringLiteral("套餐可能已到期或未生效，\n续费 / 购买套餐后即可同步线路。"),
            XbEmptyStateOptions{.action = XbEmptyStateAction{QStringLiteral("前往续费 / 购买"),
                                                             {},
                                                             component().inputs().onOpenMine}});
    }

    ComponentPtr exhausted()
    {
        return std::make_shared<XbEmptyState>(
            xbWarningGlyph(), QStringLiteral("当前套餐流量已用尽"),
            QStringLiteral("流量用尽后线路暂不可用。\n可购买流量包恢复本周期流量，或购买 / "
                           "更改其他套餐。"),
            XbEmptyStateOptions{
                .action = XbEmptyStateAction{QStringLiteral("购买流量包"), xbBoltGlyph(),
                                             [this] { openTrafficPack(); }},
                .secondary = XbEmptyStateAction{QStringLiteral("购买 / 更改套餐"), xbCartGlyph(),
                                                [this] { openPlans(); }}});
    }

    void openTrafficPack()
    {
        if (!isMounted())
            return;
        reactive::Container& container = this->container();
        const reactive::AsyncValue<XbDomainSubscription> profile =
            container.read(userProfileProvider);
        const XbDomainSubscription* subscription = profile.hasError() ? nullptr : profile.data();
        if (!subscription || !subscription->planId) {
            openPlans();
            return;
        }
        (void)pushXbPage(context(),
                         std::make_shared<ResetTrafficPage>(container, *subscription->planId,
                                                            subscription->planName),
                         xbBrandColor(context()));
    }

    void openPlans()
    {
        if (isMounted())
            (void)pushXbPage(context(), std::make_shared<PlanListPage>(container()),
                             xbBrandColor(context()));
    }

    // The wide layout keeps its header over an empty state too, so the refresh stays where the
    // list had it instead of jumping to the narrow header's end.
    ComponentPtr blocked(ComponentPtr state)
    {
        return std::make_shared<toolkit::LayoutBuilder>(
            [this, state](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
                toolkit::FlexOptions column;
                column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
                return toolkit::Flex::column(
                    {constraints.maxWidth >= NodesTab::kWideFrom ? wideHeader(constraints.maxWidth)
                                                                 : header(std::nullopt),
                     toolkit::Flexible::expanded(
                         std::make_shared<XbTabRefreshIndicator>(refreshOperation(), state))},
                    column);
            });
    }

    ComponentPtr wideHeader(double width)
    {
        return std::make_shared<XbContentHeader>(XbContentHeaderOptions{
            .title = QStringLiteral("选择线路"),
            .trailing = std::make_shared<XbNodesRefreshAction>(
                refreshTap(), m_refreshing, remaining(), XbRefreshActionForm::TextButton),
            .maxWidth = contentWidthFor(width)});
    }

    ComponentPtr header(std::optional<XbGroupSummary> group)
    {
        return std::make_shared<XbNodesHeader>(container(), adapter(),
                                               XbNodesHeaderOptions{.onRefresh = refreshTap(),
                                                                    .refreshing = m_refreshing,
                                                                    .remainingSeconds = remaining(),
                                                                    .group = std::move(group)});
    }

    // The selected group: the chosen one when listed, else the current one, else the first.
    [[nodiscard]] const XbGroupSummary& selectedOf(const XbNodesView& view) const
    {
        const auto named = [&view](const std::optional<std::string>& name) {
            return std::ranges::find_if(view.groups, [&name](const XbGroupSummary& group) {
                return name && group.name == *name;
            });
        };
        if (const auto chosen = named(m_selected); chosen != view.groups.end())
            return *chosen;
        if (const auto current = named(view.currentGroupName); current != view.groups.end())
            return *current;
        return view.groups.front();
    }

    [[nodiscard]] std::optional<std::string> focusIn(const XbGroupSummary& group) const
    {
        if (m_focusNode && std::ranges::any_of(group.nodes, [this](const XbNodeItem& node) {
                return node.name == *m_focusNode;
            }))
            return m_focusNode;
        return std::nullopt;
    }

    [[nodiscard]] std::function<void(const std::string&)> selection()
    {
        return [this](const std::string& name) {
            if (isMounted())
                setState([this, name] { m_selected = name; });
        };
    }

    ComponentPtr nodeGroup(const XbGroupSummary& group, int columns)
    {
        return std::make_shared<XbTabRefreshIndicator>(
            refreshOperation(), std::make_shared<XbNodeGroup>(
                                    container(), adapter(),
                                    XbNodeGroupOptions{.group = group,
                                                       .columns = columns,
                                                       .showLatencyAction = true,
                                                       .focusNode = focusIn(group),
                                                       .targetRevision = m_appliedTargetRevision},
                                    toolkit::Key::value(group.name)));
    }

    // Swiped pages, one a group; a new sign-in or a mode switch starts a fresh pager.
    ComponentPtr paged(const XbNodesView& view)
    {
        const long long revision = container().notifier(authStateProvider)->sessionRevision();
        const std::string selected = selectedOf(view).name;
        XbGroupTabsOptions tabs{
            .groups = view.groups,
            .selectedName = selected,
            .onSelected =
                [this, revision](const std::string& name) {
                    reactive::Container& container = this->container();
                    if (!isMounted() ||
                        container.read(authStateProvider) != AuthState::Authenticated ||
                        container.notifier(authStateProvider)->sessionRevision() != revision)
                        return;
                    setState([this, name] { m_selected = name; });
                },
            .pageBuilder = [this, revision, selected,
                            offsets = m_pageOffsets](toolkit::BuildContext&,
                                                     const XbGroupSummary& group) -> ComponentPtr {
                return std::make_shared<XbTabRefreshIndicator>(
                    refreshOperation(),
                    std::make_shared<XbNodeGroup>(
                        container(), adapter(),
                        XbNodeGroupOptions{.group = group,
                                           .columns = 1,
                                           .showLatencyAction = false,
                                           .focusNode = group.name == selected ? focusIn(group)
                                                                               : std::nullopt,
                                           .targetRevision = m_appliedTargetRevision,
                                           .pageOffsets = offsets,
                                           .pageKey = {revision, group.name}},
                        toolkit::Key::value(group.name)));
            },
            .headerBuilder = [this](toolkit::BuildContext&, const XbGroupSummary& group)
                -> ComponentPtr { return header(group); },
            .targetRevision = m_appliedTargetRevision};
        return std::make_shared<XbGroupTabs>(
            std::move(tabs),
            toolkit::Key::value(std::to_string(revision) + (view.global ? "/global" : "/rule")));
    }

    ComponentPtr wide(const XbNodesView& view, double width)
    {
        const XbGroupSummary& group = selectedOf(view);
        const double limit = contentWidthFor(width);
        toolkit::FlexOptions column;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        toolkit::FlexOptions row;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return toolkit::Flex::column(
            {wideHeader(width),
             toolkit::Flexible::expanded(std::make_shared<toolkit::Align>(
                 std::make_shared<toolkit::ConstrainedBox>(
                     toolkit::BoxConstraints{0, limit, 0, toolkit::kInfinity},
                     std::make_shared<toolkit::Padding>(
                         toolkit::EdgeInsets{8, 16, 24, 0},
                         toolkit::Flex::row(
                             {std::make_shared<XbGroupRail>(view.groups, group.name, selection()),
                              toolkit::Flexible::expanded(nodeGroup(group, 2))},
                             row))),
                 toolkit::Alignment::topCenter))},
            column);
    }

    ComponentPtr narrow(const XbNodesView& view)
    {
        const XbGroupSummary& group = selectedOf(view);
        toolkit::FlexOptions column;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return toolkit::Flex::column(
            {header(std::nullopt),
             std::make_shared<XbGroupTabBar>(view.groups, group.name, selection(),
                                             toolkit::Axis::Horizontal),
             toolkit::ConstrainedBox::sized(std::nullopt, 8),
             toolkit::Flexible::expanded(nodeGroup(group, 1))},
            column);
    }

    bool m_refreshing = false;
    std::optional<std::string> m_selected;
    std::optional<std::string> m_focusNode;
    int m_appliedTargetRevision = 0;
    std::shared_ptr<XbGroupPageOffsets> m_pageOffsets = std::make_shared<XbGroupPageOffsets>();
    std::unique_ptr<XbRefreshThrottleGuard> m_throttle;
};

} // namespace

std::unique_ptr<toolkit::State> NodesTab::createState() const
{
    return std::make_unique<NodesTabState>();
}

} // namespace xbpanel
