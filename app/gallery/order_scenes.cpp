/*
 * Builds the gallery scenes for the order, plan and commission pages, fed by a scripted service in
 * place of a panel. A scene creates an OrderSceneWorld, scripts the answers on its service,
 * constructs the page from the world's container and wraps it with onWindow, which ties the
 * world's life to the component tree. Several scenes pick their data by width, so that one
 * function covers two states; those that show two answers side by side use a world for each.
 * checkBothCoupons and letTheQrDialogOpen drive a view once its scene is in place.
 */
#include "app/gallery/order_scenes.h"

#include "app/xboard/pages/invite/commission_records_page.h"
#include "app/xboard/pages/invite/invite_commission_page.h"
#include "app/xboard/pages/invite/transfer_dialog.h"
#include "app/xboard/pages/invite/withdraw_dialog.h"
#include "app/xboard/pages/invite/withdraw_rule_dialog.h"
#include "app/xboard/pages/orders/order_list_page.h"
#include "app/xboard/pages/orders/order_payment_page.h"
#include "app/xboard/pages/orders/payment_qr_dialog.h"
#include "app/xboard/pages/orders/pending_order_section.h"
#include "app/xboard/pages/plans/plan_detail_page.h"
#include "app/xboard/pages/plans/plan_list_page.h"
#include "app/xboard/pages/plans/reset_traffic_page.h"
#include "app/xboard/pages/plans/switch_plan_dialog.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/kit/view_scope.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/spawn.h"
#include "reactive/timer_service.h"

#include "tests/support/app/shown_texts.h"
#include "tests/support/panel/scripted_xboard_service.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

namespace ui::gallery {
namespace {

// The width the brand dialog gives its content.
constexpr double kCommissionDialogWidth = 380;

using toolkit::ComponentPtr;
using xbpanel::OrderDetail;
using xbpanel::OrderSummary;
using xbpanel::XbOrderStatus;

// A scripted panel and the container that reads it, kept alive by the scene's root.
struct OrderSceneWorld {
    // The container gets this same object as its XboardService, while the scenes go on scripting
    // it through this pointer.
    std::shared_ptr<xbpanel::testing::ScriptedXboardService> service =
        std::make_shared<xbpanel::testing::ScriptedXboardService>();
    // Nothing moves it: a polling page waits for ever and the scene rests.
    reactive::VirtualTimerService timers;
    // Declared last and so destroyed first, while the service and the timers it was built with
    // still exist.
    std::unique_ptr<reactive::Container> container;

    // The sign-in state is fixed for the life of the world. trafficResetScene passes
    // Unauthenticated for its signed-out half; the other worlds take the default. The service
    // already exists when this body runs, because member initialisers come first.
    explicit OrderSceneWorld(xbpanel::AuthState auth = xbpanel::AuthState::Authenticated)
    {
        container = std::make_unique<reactive::Container>(
            std::vector<reactive::Override>{
                xbpanel::xboardServiceProvider.overrideWithValue(
                    std::shared_ptr<xbpanel::client::XboardService>(service)),
                xbpanel::authStateProvider.overrideWithValue(auth),
                xbpanel::bootstrapReadyProvider.overrideWithValue(false)},
            timers);
    }
    // A page still waiting on a held call finishes once the scene has gone.
    ~OrderSceneWorld() { service->cancelHeld(); }
    // The container is bound to the timers of this very object, so a world is shared by pointer
    // and not copied.
    OrderSceneWorld(const OrderSceneWorld&) = delete;
    OrderSceneWorld& operator=(const OrderSceneWorld&) = delete;
};

// Pages are constructed from *world->container, which gives them no ownership, so something in the
// tree has to hold the world. m_child is declared after m_world and is therefore released before
// it.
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

// day is a day of March 2026 and the time is fixed: 7 gives 2026-03-07 09:05:03, which agrees with
// the leading digits of trade number 202603070905031. A null plan leaves planName at its default,
// as for the traffic reset order.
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

// Scenes pick entries by index, so the order counts: [0] is pending, [1] processing and [4]
// discounted. A row inserted ahead of these changes what the payment, paid, QR and plan list
// scenes show. The entries run from 7 March back to 2 March, and one of the six is pending.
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

// Wraps from the inside out: the page, the brand theme, the view scope, then the root that owns
// the world. The flag handed to ViewScope is true below 600, so a width of 599 sets it and 600
// does not. A scene that splits its width passes the size of the half, and the flag is worked out
// for that half.
ComponentPtr onWindow(QSizeF size, const std::shared_ptr<OrderSceneWorld>& world, ComponentPtr page)
{
    return std::make_shared<OrderSceneRoot>(
        world, std::make_shared<lumiq::ViewScope>(
                   size, size.width() < 600, QSizeF(),
                   std::make_shared<xbpanel::XbBrandTheme>(orderBrand(), std::move(page))));
}

// Fills in the summary alone; callers set the further amounts they need on the result.
OrderDetail detailOf(const OrderSummary& summary)
{
    OrderDetail detail;
    detail.summary = summary;
    return detail;
}

// A page on a navigator of its own, and what is shown over it once the first frame is drawn.
class OpenedOverPage final : public toolkit::StatefulComponent {
public:
    using Open = std::function<QCoro::Task<void>(toolkit::BuildContext&)>;

    OpenedOverPage(ComponentPtr page, Open open) : m_page(std::move(page)), m_open(std::move(open))
    {}

    [[nodiscard]] const ComponentPtr& page() const { return m_page; }
    [[nodiscard]] const Open& open() const { return m_open; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    ComponentPtr m_page;
    Open m_open;
};

// build makes a navigator whose first route shows the page under the m_page key. Once the first
// frame is drawn, the callback from initState uses that key to get a context inside the route and
// starts open with it.
class OpenedOverPageState final : public toolkit::StateOf<OpenedOverPage> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        toolkit::NavigatorOptions options;
        options.initialRouteObject = std::make_shared<toolkit::PageRoute>(
            [this, page = component().page()](toolkit::BuildContext&) {
                // The key goes on this Align and not on the Navigator: a context taken from the
                // Navigator itself would have no navigator of this scene above it.
                return std::make_shared<toolkit::Align>(page, toolkit::Alignment::topLeft,
                                                        std::nullopt, std::nullopt, m_page.key());
            });
        return std::make_shared<toolkit::Navigator>(options);
    }

protected:
    void initState() override
    {
        // Has to wait for the frame, because m_page has no context until the route is mounted.
        // spawn starts the task without waiting for its end, so the dialog can stay open as long
        // as the scene is shown.
        scheduler().addPostFrameCallback([this](toolkit::FrameTime) {
            // Opened from inside the page, below the navigator that shows it.
            if (toolkit::BuildContext* page = m_page.currentContext())
                reactive::spawn(component().open()(*page), "gallery dialog");
        });
    }

private:
    toolkit::GlobalKey m_page;
};

std::unique_ptr<toolkit::State> OpenedOverPage::createState() const
{
    return std::make_unique<OpenedOverPageState>();
}

// The flag changes commissionBalanceYuan alone, to 236.8 or 199.99; the other figures are the same
// in both cases.
xbpanel::XbInviteInfo sampleInvite(bool aboveThreshold)
{
    xbpanel::XbInviteInfo info;
    info.inviteCode = "PX8K2Q";
    info.registeredUsers = 14;
    info.pendingCommissionYuan = 18.6;
    info.totalCommissionYuan = 326.4;
    info.commissionRatePercent = 20;
    info.commissionBalanceYuan = aboveThreshold ? 236.8 : 199.99;
    info.balanceYuan = 12.5;
    return info;
}

} // namespace

ComponentPtr orderListScene(QSizeF size)
{
    // The answer is scripted before the page is constructed, so it is in place whenever the page
    // asks. total matches the six items.
    auto world = std::make_shared<OrderSceneWorld>();
    xbpanel::XbPagedList<OrderSummary> list;
    list.items = sampleOrders();
    list.total = 6;
    world->service->orders.answer(list);
    return onWindow(size, world, std::make_shared<xbpanel::OrderListPage>(*world->container));
}

// Width selects the case: below 840 the payment methods call fails with a network error, from 840
// up it returns three methods. The order itself is answered in both.
ComponentPtr orderPaymentScene(QSizeF size)
{
    auto world = std::make_shared<OrderSceneWorld>();
    // Entry 0 is the pending order of 88 yuan. The balance and handling amounts are separate
    // fields and leave that total as it is.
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

// Uses the same page class as orderPaymentScene with an order past the pending stage. Below 840
// that is entry 1, processing at 12.5 yuan; from 840 up it is entry 4, discounted at 60 yuan.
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
    // All six orders are answered although one is pending; the list is not narrowed down here for
    // the section.
    list.items = sampleOrders();
    world->service->orders.answer(list);
    return onWindow(size, world,
                    std::make_shared<toolkit::Padding>(
                        toolkit::EdgeInsets::all(16),
                        std::make_shared<toolkit::Align>(
                            std::make_shared<xbpanel::PendingOrderSection>(*world->container),
                            toolkit::Alignment::topCenter)));
}

// Below 840 the share page stands alone; from 840 up the records take the left half and the share
// page the right, both reading one container. The compact flag goes by the half: a width of 1280
// gives 640 and false, a width of 840 gives 420 and true.
ComponentPtr recordsShareScene(QSizeF size)
{
    auto world = std::make_shared<OrderSceneWorld>();
    std::vector<xbpanel::XbCommissionRecord> records;
    // i drives the amount, the day and the hour: 0 gives 3 yuan on 1 January at 00:05, and 7 gives
    // 3 + 7 * 1.25 = 11.75 yuan on 8 January at 07:05. As i is also the hour, the count has to
    // stay within 24.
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
    // One flag drives two differences: a wide scene has an invite code and a balance of 236.8, a
    // narrow one has no code and 199.99.
    const bool wide = size.width() >= 840;
    xbpanel::XbInviteInfo info = sampleInvite(wide);
    if (!wide)
        info.inviteCode.reset();
    world->service->inviteInfo.answer(info);
    world->service->shareLink.answer(
        xbpanel::XbShareLink{true, "https://dl.example.com/a", "https://dl.example.net/b"});
    return onWindow(size, world,
                    std::make_shared<xbpanel::InviteCommissionPage>(*world->container));
}

// From 840 up three dialogs stand in a row; below that the withdraw dialog stands alone. Three
// cards with their gaps take 3 * 380 + 2 * 24 = 1188, which a width of 1280 holds.
ComponentPtr commissionDialogsScene(QSizeF size)
{
    auto world = std::make_shared<OrderSceneWorld>();
    world->service->withdrawMethods.answer(std::vector<std::string>{"支付宝", "USDT"});
    const xbpanel::XbInviteInfo info = sampleInvite(true);
    std::vector<ComponentPtr> dialogs;
    // The width is tested on both sides of the withdraw dialog so that it lands in the middle of
    // the three.
    if (size.width() >= 840)
        dialogs.push_back(std::make_shared<xbpanel::TransferDialog>(*world->container, info));
    dialogs.push_back(std::make_shared<xbpanel::WithdrawDialog>(*world->container, info));
    if (size.width() >= 840)
        dialogs.push_back(std::make_shared<xbpanel::WithdrawRuleDialog>());
    std::vector<ComponentPtr> cards;
    // Taken by reference so that each dialog can be moved into its card; dialogs is left with
    // empty pointers and is not used again.
    for (ComponentPtr& dialog : dialogs)
        cards.push_back(toolkit::ConstrainedBox::sized(kCommissionDialogWidth, std::nullopt,
                                                       std::move(dialog)));
    toolkit::FlexOptions row;
    row.mainAxisAlignment = toolkit::MainAxisAlignment::Center;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    row.spacing = 24;
    // The cards over the dialog barrier's dimming, as each one shows on its own.
    return onWindow(size, world,
                    xbpanel::xbSurface({.fill = toolkit::Color(0x8A000000)}, {},
                                       std::make_shared<toolkit::Align>(
                                           toolkit::Flex::row(std::move(cards), row))));
}

// The order page is complete beneath, and OpenedOverPage adds the dialog after the first frame, so
// a single frame does not show it yet.
ComponentPtr paymentQrScene(QSizeF size)
{
    auto world = std::make_shared<OrderSceneWorld>();
    OrderDetail detail = detailOf(sampleOrders()[0]);
    world->service->order.answer(std::optional(detail));
    world->service->paymentMethods.answer(std::vector<xbpanel::PaymentMethodItem>{
        {"1", "支付宝", "", 0, 1.5}, {"2", "微信支付", "", 0, 0}});
    return onWindow(
        size, world,
        std::make_shared<OpenedOverPage>(
            std::make_shared<xbpanel::OrderPaymentPage>(*world->container, detail.summary.tradeNo),
            [](toolkit::BuildContext& context) {
                // Passes on the dialog's own task. The lambda is no coroutine and captures
                // nothing, so it holds nothing that could expire while the dialog is open.
                return xbpanel::showPaymentQrDialog(
                    context, QStringLiteral("https://pay.example.com/qr/202603070905031"));
            }));
}

ComponentPtr planListScene(QSizeF size, bool loading)
{
    using P = xboard::PlanPeriod;
    auto world = std::make_shared<OrderSceneWorld>();
    const auto plan = [](long long id, const char* name, const char* content,
                         std::vector<xbpanel::PricePlan> prices) {
        xbpanel::PlanItem item;
        item.id = id;
        item.name = name;
        item.description = content;
        item.prices = std::move(prices);
        return item;
    };
    // The held call stays pending until ~OrderSceneWorld cancels it, and the value hold returns is
    // not needed for that.
    if (loading) {
        // Never answered: the skeleton is what the scene shows.
        (void)world->service->plans.hold();
    } else {
        // The descriptions differ in form: paragraphs, a list, markup without any text, and plain
        // text with an entity. The prices differ too: plan 3 has a reset price alone and plan 4 a
        // one-time price alone.
        world->service->plans.answer(std::vector<xbpanel::PlanItem>{
            plan(1, "🚀 标准版", "<p>每月 200 GB 流量</p><p>全球 30+ 节点，不限速</p>",
                 {{P::Monthly, 15}, {P::Yearly, 150}, {P::ResetTraffic, 5}}),
            plan(2, "🇭🇰 香港高级版",
                 "<ul><li>专线直连</li><li>解锁流媒体</li><li>5 台设备</li></ul>",
                 {{P::Quarterly, 88}, {P::Yearly, 299.9}}),
            plan(3, "流量重置包", "<div><br/></div>", {{P::ResetTraffic, 5}}),
            plan(4, "体验版", "七天体验 &amp; 无需续费", {{P::Onetime, 9.99}})});
    }
    // Scripted in both cases, so the page has one pending order beside its plans or its skeleton.
    xbpanel::XbPagedList<OrderSummary> orders;
    orders.items = {sampleOrders()[0]};
    world->service->orders.answer(orders);
    return onWindow(size, world, std::make_shared<xbpanel::PlanListPage>(*world->container));
}

// With states false there is one page, for a plan that has a reset price. With states true there
// are two halves with a world each, since sign-in state and plans belong to a world and differ
// between them.
ComponentPtr trafficResetScene(QSizeF size, bool states)
{
    const auto planWith = [](std::vector<xbpanel::PricePlan> prices) {
        xbpanel::PlanItem plan;
        // The same number that the ResetTrafficPage objects below are constructed with.
        plan.id = 1;
        plan.name = "🚀 标准版";
        plan.transferEnableGb = 200;
        plan.prices = std::move(prices);
        return std::vector<xbpanel::PlanItem>{plan};
    };
    using P = xboard::PlanPeriod;
    if (!states) {
        auto world = std::make_shared<OrderSceneWorld>();
        world->service->plans.answer(planWith({{P::Monthly, 15}, {P::ResetTraffic, 5}}));
        world->service->orders.answer(xbpanel::XbPagedList<OrderSummary>{});
        return onWindow(size, world,
                        std::make_shared<xbpanel::ResetTrafficPage>(*world->container, 1));
    }
    // Beside each other: a plan sold without a reset, and a page whose sign-in has ended.
    auto unsupported = std::make_shared<OrderSceneWorld>();
    unsupported->service->plans.answer(planWith({{P::Monthly, 15}}));
    auto signedOut = std::make_shared<OrderSceneWorld>(xbpanel::AuthState::Unauthenticated);
    // Inside the gallery's 16-pixel margin.
    const QSizeF half((size.width() - 32) / 2, size.height() - 32);
    return toolkit::Flex::row(
        {toolkit::ConstrainedBox::sized(
             half.width(), half.height(),
             onWindow(half, unsupported,
                      std::make_shared<xbpanel::ResetTrafficPage>(*unsupported->container, 1))),
         toolkit::ConstrainedBox::sized(
             half.width(), half.height(),
             onWindow(half, signedOut,
                      std::make_shared<xbpanel::ResetTrafficPage>(*signedOut->container, 1)))});
}

namespace {

// A plan described the way operators write: emoji, a coloured line meant for a white page, a
// link into the panel.
xbpanel::PlanItem samplePlan()
{
    using P = xboard::PlanPeriod;
    xbpanel::PlanItem plan;
    plan.id = 2;
    plan.name = "🇭🇰 香港高级版";
    plan.transferEnableGb = 300;
    plan.description =
        "<h3>🚀 专线直连</h3><p style=\"color: #f5f5f5\">高峰时段不限速，解锁流媒体。</p>"
        "<ul><li>🇭🇰 香港 IPLC 线路</li><li>5 台设备同时在线</li></ul>"
        "<p>详见 <a href=\"/#/knowledge\">使用文档</a>。</p>";
    // Six periods with a price each; planCouponsScene cuts them down to two on its own copy.
    plan.prices = {{P::Monthly, 30}, {P::Quarterly, 88},  {P::HalfYearly, 168},
                   {P::Yearly, 288}, {P::TwoYearly, 520}, {P::ResetTraffic, 10}};
    return plan;
}

// Shared by the detail, renewal and coupon scenes. It scripts an empty order list on the world it
// is given; anything else, such as a coupon answer, has to be scripted by the caller. The default
// argument calls samplePlan() anew for each call that leaves the plan out.
ComponentPtr planDetailOn(QSizeF size, xbpanel::XbPlanPurpose purpose,
                          const std::shared_ptr<OrderSceneWorld>& world,
                          xbpanel::PlanItem plan = samplePlan())
{
    world->service->orders.answer(xbpanel::XbPagedList<OrderSummary>{});
    return onWindow(
        size, world,
        std::make_shared<xbpanel::PlanDetailPage>(*world->container, std::move(plan), purpose));
}

} // namespace

ComponentPtr planDetailScene(QSizeF size)
{
    return planDetailOn(size, xbpanel::XbPlanPurpose::Buy, std::make_shared<OrderSceneWorld>());
}

// Differs from planDetailScene in the purpose alone; the plan and the empty order list are the
// same.
ComponentPtr planRenewalScene(QSizeF size)
{
    return planDetailOn(size, xbpanel::XbPlanPurpose::Renew, std::make_shared<OrderSceneWorld>());
}

// Both halves ask for a coupon and must get different answers, hence two worlds. The refused side
// answers with an empty optional: the call succeeds and reports no coupon, which is not the same
// as a failed request. The codes are typed later, by checkBothCoupons.
ComponentPtr planCouponsScene(QSizeF size)
{
    auto accepted = std::make_shared<OrderSceneWorld>();
    accepted->service->coupon.answer(
        std::optional(xbpanel::CouponInfo{"SPRING20", 2, 20, std::nullopt, std::nullopt}));
    auto refused = std::make_shared<OrderSceneWorld>();
    refused->service->coupon.answer(std::optional<xbpanel::CouponInfo>());
    // Short enough that the summary shows under the coupon.
    xbpanel::PlanItem plan = samplePlan();
    plan.description.clear();
    plan.prices = {{xboard::PlanPeriod::Monthly, 30}, {xboard::PlanPeriod::Yearly, 288}};
    // Inside the gallery's 16-pixel margin.
    const QSizeF half((size.width() - 32 - 16) / 2, size.height() - 32);
    toolkit::FlexOptions row;
    row.spacing = 16;
    return toolkit::Flex::row({toolkit::ConstrainedBox::sized(
                                   half.width(), half.height(),
                                   planDetailOn(half, xbpanel::XbPlanPurpose::Buy, accepted, plan)),
                               toolkit::ConstrainedBox::sized(
                                   half.width(), half.height(),
                                   planDetailOn(half, xbpanel::XbPlanPurpose::Buy, refused, plan))},
                              row);
}

// Finds the fields and buttons by their shown text, so these strings have to equal the page's
// labels exactly. A label that is not on screen gives an empty list, and its loop then does
// nothing.
void checkBothCoupons(toolkit::HeadlessView& view)
{
    view.pump();
    const auto centresOf = [&view](const QString& wanted) {
        std::vector<QPointF> found;
        for (const test_support::ShownText& shown : test_support::shownTexts(view))
            if (shown.text == wanted)
                found.push_back(shown.bounds.center());
        return found;
    };
    // Collected in full before any typing, since a filled field may stop showing its hint and a
    // later search would come back shorter.
    const std::vector<QPointF> fields = centresOf(QStringLiteral("输入优惠码（如有）"));
    const std::vector<QString> codes{QStringLiteral("SPRING20"), QStringLiteral("EXPIRED")};
    // Pairs fields with codes by position and stops at the shorter list: with two fields the first
    // found gets SPRING20 and the second EXPIRED, with one field only SPRING20 is typed.
    for (std::size_t index = 0; index < fields.size() && index < codes.size(); ++index) {
        view.tap(fields[index]);
        // A frame between the tap and the text lets the focus settle on this field before the
        // input arrives.
        view.pump();
        view.inputMethod({}, codes[index]);
        view.pump();
    }
    // Searched again after the typing, so that the taps go by the current layout. The list is made
    // once, before the first tap.
    for (const QPointF& check : centresOf(QStringLiteral("验证"))) {
        view.tap(check);
        view.pump();
    }
    // The drain lets the pending calls continue with their scripted answers; the second after it
    // gives the view time to settle on the results.
    reactive::MicrotaskQueue::main().drain();
    view.advance(std::chrono::seconds(1));
}

// The dialog is built from two plan names and is given no container, so the world stays unscripted
// and is there because onWindow takes one. Width and dimming match commissionDialogsScene.
ComponentPtr planSwitchScene(QSizeF size)
{
    auto world = std::make_shared<OrderSceneWorld>();
    return onWindow(
        size, world,
        xbpanel::xbSurface({.fill = toolkit::Color(0x8A000000)}, {},
                           std::make_shared<toolkit::Align>(toolkit::ConstrainedBox::sized(
                               kCommissionDialogWidth, std::nullopt,
                               std::make_shared<xbpanel::SwitchPlanDialog>(
                                   QStringLiteral("🚀 标准版"), QStringLiteral("🇭🇰 香港高级版"))))));
}

// The order matters: the pump draws the first frame, after which OpenedOverPageState starts its
// dialog, the drain runs the work queued by that, and the second of view time covers the dialog's
// entry. Draining before the pump would find nothing of the dialog queued.
void letTheQrDialogOpen(toolkit::HeadlessView& view)
{
    view.pump();
    reactive::MicrotaskQueue::main().drain();
    view.advance(std::chrono::seconds(1));
}

} // namespace ui::gallery
