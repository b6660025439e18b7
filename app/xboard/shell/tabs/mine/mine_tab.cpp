#include "app/xboard/shell/tabs/mine/mine_tab.h"

#include "app/ui/screen_state.h"
#include "app/xboard/client/xboard_service.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/providers/xb_update_providers.h"
#include "app/xboard/shell/chrome/xb_content_header.h"
#include "app/xboard/shell/chrome/xb_tab_refresh_indicator.h"
#include "app/xboard/shell/tabs/mine/mine_account_section.h"
#include "app/xboard/shell/tabs/mine/mine_guest_card.h"
#include "app/xboard/shell/tabs/mine/mine_header.h"
#include "app/xboard/shell/tabs/mine/mine_settings_section.h"
#include "app/xboard/view_models/xb_refresh_throttle_guard.h"
#include "app/xboard/widgets/xb_center_toast.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/standard_scroll_physics.h"

#include <cmath>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

ComponentPtr tabGap(double height)
{
    return toolkit::ConstrainedBox::sized(std::nullopt, height);
}

toolkit::FlexOptions tabColumn()
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return column;
}

// Scrolls even when everything fits, so a pull can always start.
ComponentPtr scrolling(ComponentPtr content, toolkit::EdgeInsets padding)
{
    toolkit::ScrollableOptions options;
    options.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
    return std::make_shared<toolkit::SingleChildScrollView>(std::move(options), std::move(content),
                                                            padding);
}

class MineTabState final : public ui::ScreenState<MineTab> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        const bool guest = watch(authStateProvider) != AuthState::Authenticated;
        return std::make_shared<toolkit::LayoutBuilder>(
            [this, guest](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
                const double width = std::isfinite(constraints.maxWidth) ? constraints.maxWidth : 0;
                return width >= MineTab::kWideFrom ? wide(guest, width) : narrow(guest);
            });
    }

protected:
    void initState() override
    {
        m_throttle = makeThrottle();
        // Another session starts its own refresh pause and drops a refresh of the one before.
        listen(authStateProvider, [this](const auto*, const auto&) {
            m_throttle->dispose();
            m_throttle = makeThrottle();
            if (isMounted())
                setState([this] { m_refreshing = false; });
        });
    }
    void dispose() override { m_throttle->dispose(); }

private:
    std::unique_ptr<XbRefreshThrottleGuard> makeThrottle()
    {
        return std::make_unique<XbRefreshThrottleGuard>(scheduler().timers(), [this] {
            if (isMounted())
                setState();
        });
    }

    [[nodiscard]] ComponentPtr account(bool guest, bool wide) const
    {
        const MineTabOptions& options = component().options();
        if (guest)
            return std::make_shared<XbMineGuestCard>(options.onLogin);
        return std::make_shared<XbMineAccountSection>(container(), options.active, wide,
                                                      options.writeClipboard);
    }

    [[nodiscard]] ComponentPtr refreshable(bool guest, ComponentPtr scrollView)
    {
        if (guest)
            return scrollView;
        return std::make_shared<XbTabRefreshIndicator>([this] { return refresh(); },
                                                       std::move(scrollView));
    }

    [[nodiscard]] std::function<void()> onRefresh()
    {
        return [this] { reactive::spawn(refresh(), "mine tab refresh"); };
    }

    ComponentPtr narrow(bool guest)
    {
        ComponentPtr list = toolkit::Flex::column(
            {std::make_shared<XbMineHeader>(guest, m_refreshing, m_throttle->throttleSeconds(),
                                            onRefresh()),
             tabGap(8), account(guest, false), tabGap(16),
             std::make_shared<XbMineSettingsSection>(
                 container(), XbMineSettingsOptions{.guest = guest,
                                                    .openLink = component().options().openLink})},
            tabColumn());
        return refreshable(guest, scrolling(std::move(list), toolkit::EdgeInsets{16, 8, 16, 24}));
    }

    ComponentPtr wide(bool guest, double width)
    {
        const double limit = MineTab::maxContentWidth(width);
        ComponentPtr left = toolkit::Flex::column(
            {account(guest, true), tabGap(16),
             std::make_shared<XbMineSettingsSection>(
                 container(), XbMineSettingsOptions{.guest = guest,
                                                    .groups = XbMineGroups::Account,
                                                    .large = true,
                                                    .openLink = component().options().openLink})},
            tabColumn());
        ComponentPtr right = std::make_shared<XbMineSettingsSection>(
            container(),
            XbMineSettingsOptions{
                .guest = guest, .groups = XbMineGroups::App, .large = true, .hideSettings = true});
        toolkit::FlexOptions top;
        top.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        toolkit::BoxConstraints limited;
        limited.maxWidth = limit;
        ComponentPtr columns = std::make_shared<toolkit::Align>(
            std::make_shared<toolkit::ConstrainedBox>(
                limited, toolkit::Flex::row(
                             {toolkit::Flexible::expanded(std::move(left)),
                              toolkit::ConstrainedBox::sized(MineTab::kColumnGap, std::nullopt),
                              toolkit::Flexible::expanded(std::move(right))},
                             top)),
            toolkit::Alignment::topCenter);
        XbContentHeaderOptions header{.title = QStringLiteral("我的"), .maxWidth = limit};
        if (!guest)
            header.trailing = std::make_shared<XbMineRefreshButton>(
                m_refreshing, m_throttle->throttleSeconds(), onRefresh());
        toolkit::FlexOptions frame;
        frame.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return toolkit::Flex::column(
            {std::make_shared<XbContentHeader>(std::move(header)),
             toolkit::Flexible::expanded(refreshable(
                 guest, scrolling(std::move(columns), toolkit::EdgeInsets{28, 20, 28, 28})))},
            frame);
    }

    QCoro::Task<void> refresh()
    {
        reactive::Container& container = this->container();
        const std::shared_ptr<AuthStateNotifier> auth = container.notifier(authStateProvider);
        if (container.read(authStateProvider) != AuthState::Authenticated || m_refreshing)
            co_return;
        if (m_throttle->isThrottled()) {
            XbCenterToast::showShort(context(), QStringLiteral("信息刚刷新过，请稍后再试"));
            co_return;
        }
        const reactive::LifetimeToken::Watch alive = this->alive();
        const long long revision = auth->sessionRevision();
        setState([this] { m_refreshing = true; });
        // Both run at once; what they bring reaches the screen through the profile and the
        // published update, so their answers are not looked at here.
        auto fetching = container.read(xboardServiceProvider)->getSubscription();
        const std::shared_ptr<ContainerUpdateChecks> checks =
            container.read(manualUpdateChecksProvider);
        std::optional<QCoro::Task<std::optional<UpdateCheckResult>>> checking;
        if (checks)
            checking.emplace(checks->checkNow());
        (void)co_await fetching;
        if (checking)
            (void)co_await *checking;
        if (!alive.isAlive() || !isMounted() || auth->sessionRevision() != revision ||
            container.read(authStateProvider) != AuthState::Authenticated)
            co_return;
        container.invalidate(userProfileProvider);
        m_throttle->markRefreshed();
        setState([this] { m_refreshing = false; });
    }

    bool m_refreshing = false;
    std::unique_ptr<XbRefreshThrottleGuard> m_throttle;
};

} // namespace

double MineTab::maxContentWidth(double width)
{
    if (width >= 2400)
        return 1480;
    if (width >= 1680)
        return 1240;
    return 1000;
}

std::unique_ptr<toolkit::State> MineTab::createState() const
{
    return std::make_unique<MineTabState>();
}

} // namespace xbpanel
