#include "app/gallery/order_scenes.h"

#include "app/xboard/pages/invite/commission_records_page.h"
#include "app/xboard/pages/invite/invite_commission_page.h"
#include "app/xboard/pages/orders/order_list_page.h"
#include "app/xboard/pages/orders/order_payment_page.h"
#include "app/xboard/pages/orders/pending_order_section.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/view_scope.h"

#include "reactive/container.h"
#include "reactive/timer_service.h"

#include "tests/support/panel/scripted_xboard_service.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateless_component.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;
using xbpanel::OrderDetail;
using xbpanel::OrderSummary;
using xbpanel::XbOrderStatus;

// A scripted panel and the container that reads it, kept alive by the scene's root.
struct OrderSceneWorld {
    std::shared_ptr<xbpanel::testing::ScriptedXboardService> service =
        std::make_shared<xbpanel::testing::ScriptedXboardService>();
    // Nothing moves it: a polling page waits for ever and the scene rests.
    reactive::VirtualTimerService timers;
    std::unique_ptr<reactive::Container> container;

    OrderSceneWorld()
    {
        container = std::make_unique<reactive::Container>(
            std::vector<reactive::Override>{
                xbpanel::xboardServiceProvider.overrideWithValue(
                    std::shared_ptr<xbpanel::client::XboardService>(service)),
                xbpanel::authStateProvider.overrideWithValue(xbpanel::AuthState::Authenticated),
                xbpanel::bootstrapReadyProvider.overrideWithValue(false)},
            timers);
    }
};

class OrderSceneRoot final : public toolkit::StatelessComponent {
public:
    OrderSceneRoot(std::shared_ptr<OrderSceneWorld> world, ComponentPtr child)
        : m_world(std::move(world)), m_child(std::move(child))
    {}
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext&) const override { return m_child; }

private:
    std::shared_ptr<OrderSceneWorld> m_world;
    ComponentPtr m_child;
};

const toolkit::Color& orderBrand()
{
    static const toolkit::Color brand = xbpanel::xbBrandColorFromArgb(0xFFD92E1A);
    return brand;
}

OrderSummary orderOf(const char* tradeNo, const char* plan, xboard::PlanPeriod period, double yuan,
                     XbOrderStatus status, int day)
{
    OrderSummary order;
    order.tradeNo = tradeNo;
    if (plan)
        order.planName = plan;
    order.period = period;
    order.totalAmountYuan = yuan;
    order.status = status;
    order.createdAt = QDateTime(QDate(2026, 3, day), QTime(9, 5, 3));
    return order;
}

std::vector<OrderSummary> sampleOrders()
{
    using P = xboard::PlanPeriod;
    return {
        orderOf("202603070905031", "🇭🇰 香港高级版", P::Quarterly, 88, XbOrderStatus::Pending, 7),
        orderOf("202603060905032", "标准版", P::Monthly, 12.5, XbOrderStatus::Processing, 6),
        orderOf("202603050905033", nullptr, P::ResetTraffic, 5, XbOrderStatus::Completed, 5),
        orderOf("202603040905034", "标准版", P::Yearly, 120, XbOrderStatus::Cancelled, 4),
        orderOf("202603030905035", "旗舰版", P::HalfYearly, 60, XbOrderStatus::Discounted, 3),
        orderOf("202603020905036", "标准版", P::Monthly, 12.5, XbOrderStatus::Completed, 2)};
}

ComponentPtr onWindow(QSizeF size, const std::shared_ptr<OrderSceneWorld>& world, ComponentPtr page)
{
    return std::make_shared<OrderSceneRoot>(
        world, std::make_shared<lumiq::ViewScope>(
                   size, size.width() < 600, QSizeF(),
                   std::make_shared<xbpanel::XbBrandTheme>(orderBrand(), std::move(page))));
}

OrderDetail detailOf(const OrderSummary& summary)
{
    OrderDetail detail;
    detail.summary = summary;
    return detail;
}

} // namespace

ComponentPtr orderListScene(QSizeF size)
{
    auto world = std::make_shared<OrderSceneWorld>();
    xbpanel::XbPagedList<OrderSummary> list;
    list.items = sampleOrders();
    list.total = 6;
    world->service->orders.answer(list);
    return onWindow(size, world, std::make_shared<xbpanel::OrderListPage>(*world->container));
}

ComponentPtr orderPaymentScene(QSizeF size)
{
    auto world = std::make_shared<OrderSceneWorld>();
    OrderDetail detail = detailOf(sampleOrders()[0]);
    detail.balanceAmountYuan = 10;
    detail.handlingAmountYuan = 1.32;
    world->service->order.answer(std::optional(detail));
    if (size.width() < 840) {
        world->service->paymentMethods.fail(
            xboard::NetworkError{"offline", xboard::NetworkErrorKind::Unknown});
    } else {
        world->service->paymentMethods.answer(std::vector<xbpanel::PaymentMethodItem>{
            {"1", "支付宝", "", 0, 1.5}, {"2", "微信支付", "", 0, 0}, {"3", "USDT", "", 0.3, 0}});
    }
    return onWindow(
        size, world,
        std::make_shared<xbpanel::OrderPaymentPage>(*world->container, detail.summary.tradeNo));
}

ComponentPtr orderPaidScene(QSizeF size)
{
    auto world = std::make_shared<OrderSceneWorld>();
    OrderDetail detail = detailOf(sampleOrders()[size.width() < 840 ? 1 : 4]);
    detail.discountAmountYuan = 3;
    world->service->order.answer(std::optional(detail));
    return onWindow(
        size, world,
        std::make_shared<xbpanel::OrderPaymentPage>(*world->container, detail.summary.tradeNo));
}

ComponentPtr pendingBannerScene(QSizeF size)
{
    auto world = std::make_shared<OrderSceneWorld>();
    xbpanel::XbPagedList<OrderSummary> list;
    list.items = sampleOrders();
    world->service->orders.answer(list);
    return onWindow(size, world,
                    std::make_shared<toolkit::Padding>(
                        toolkit::EdgeInsets::all(16),
                        std::make_shared<toolkit::Align>(
                            std::make_shared<xbpanel::PendingOrderSection>(*world->container),
                            toolkit::Alignment::topCenter)));
}

ComponentPtr recordsShareScene(QSizeF size)
{
    auto world = std::make_shared<OrderSceneWorld>();
    std::vector<xbpanel::XbCommissionRecord> records;
    for (int i = 0; i < 8; ++i)
        records.push_back({i, 3 + i * 1.25, QDateTime(QDate(2026, 1, 1 + i), QTime(i, 5))});
    world->service->commissionRecords.answer(records);
    world->service->shareLink.answer(
        xbpanel::XbShareLink{true, "https://dl.example.com/a", "https://dl.example.net/b"});
    const auto share = std::make_shared<xbpanel::ShareFriendPage>(*world->container);
    if (size.width() < 840)
        return onWindow(size, world, share);
    const QSizeF half(size.width() / 2, size.height());
    return std::make_shared<OrderSceneRoot>(
        world,
        toolkit::Flex::row(
            {toolkit::ConstrainedBox::sized(
                 half.width(), half.height(),
                 onWindow(half, world,
                          std::make_shared<xbpanel::CommissionRecordsPage>(*world->container))),
             toolkit::ConstrainedBox::sized(half.width(), half.height(),
                                            onWindow(half, world, share))}));
}

ComponentPtr inviteScene(QSizeF size)
{
    auto world = std::make_shared<OrderSceneWorld>();
    const bool wide = size.width() >= 840;
    xbpanel::XbInviteInfo info;
    info.inviteCode = wide ? std::optional<std::string>("PX8K2Q") : std::nullopt;
    info.registeredUsers = 14;
    info.pendingCommissionYuan = 18.6;
    info.totalCommissionYuan = 326.4;
    info.commissionRatePercent = 20;
    info.commissionBalanceYuan = wide ? 236.8 : 199.99;
    info.balanceYuan = 12.5;
    world->service->inviteInfo.answer(info);
    world->service->shareLink.answer(
        xbpanel::XbShareLink{true, "https://dl.example.com/a", "https://dl.example.net/b"});
    return onWindow(size, world,
                    std::make_shared<xbpanel::InviteCommissionPage>(*world->container));
}

} // namespace ui::gallery
