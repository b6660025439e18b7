/*
 * Drives the order list, the order payment page and the pending order section in a headless view,
 * with a scripted panel service in place of a real one. A test first scripts the service's
 * answers, then calls show, which builds a new view, container and navigator around the page, and
 * then reads the painted texts and boxes. Time is virtual and moves when a test advances the view,
 * so transitions, toasts and polling run at chosen moments. The service outlives the views of one
 * test, so its call counts and recorded arguments add up over repeated shows.
 */
#include "app/xboard/pages/orders/order_list_page.h"
#include "app/xboard/pages/orders/order_payment_page.h"
#include "app/xboard/pages/orders/order_status_icon.h"
#include "app/xboard/pages/orders/payment_qr_dialog.h"
#include "app/xboard/pages/orders/pending_order_section.h"

#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/widgets/xb_messenger.h"
#include "app/xboard/widgets/xb_page_push.h"

#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"

#include "tests/support/app/shown_texts.h"
#include "tests/support/drain_idle.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/panel/scripted_xboard_service.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/single_child_scroll_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace xbpanel {
namespace {

using testing::ScriptedXboardService;

// The fixed values reappear as text in the expectations: 12.5 is shown as ¥12.50 and the creation
// day as 2026-03-07. No billing period is set here, yet the tiles read 月付, so the tests rely on
// the default of OrderSummary.
OrderSummary summaryOf(const std::string& tradeNo, XbOrderStatus status)
{
    OrderSummary order;
    order.tradeNo = tradeNo;
    order.planName = "标准版";
    order.totalAmountYuan = 12.5;
    order.status = status;
    order.createdAt = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3));
    return order;
}

XbPagedList<OrderSummary> listOf(std::vector<OrderSummary> orders)
{
    XbPagedList<OrderSummary> list;
    // The size is read before the vector is moved from; after the move it would no longer tell the
    // number of orders.
    list.total = static_cast<long long>(orders.size());
    list.items = std::move(orders);
    return list;
}

// A panel page on a navigator of a headless view, over a container whose panel service the
// test scripts.
class OrderPagesTest : public ::testing::Test {
protected:
    // The push window is shared by the whole process while the clock of a view starts anew, so a
    // push remembered from an earlier test could hold back the first push of this one.
    void SetUp() override { XbPushWindow::shared().forget(); }
    // The pages go before the container they read, and the container before the clock.
    void TearDown() override { close(); }
    // Also runs at the start of show and by hand in a test whose locals the page listens to. A
    // second call, or one before the first show, finds no view and does nothing. The box of no
    // size replaces the pages and the pump carries that out, so they are gone before the container
    // is reset. The view goes last because the container was built on its timers.
    void close()
    {
        if (view) {
            view->setContent(toolkit::ConstrainedBox::sized(0, 0));
            view->pump();
        }
        container.reset();
        view.reset();
    }

    // Starts from nothing on each call: the earlier view and container are dropped, and only the
    // fixture's service, hooks, copied texts and media facts carry over. Answers must be scripted
    // before the call, since the page may read the service while show settles.
    void show(const std::function<toolkit::ComponentPtr(reactive::Container&)>& page,
              QSizeF size = {600, 900})
    {
        close();
        view = std::make_unique<toolkit::HeadlessView>(size);
        // The facts go in before any content is set, so the very first build already sees them,
        // such as animations being off.
        if (mediaFacts)
            view->setMediaFacts(*mediaFacts);
        container = std::make_unique<reactive::Container>(
            std::vector<reactive::Override>{
                xboardServiceProvider.overrideWithValue(
                    std::shared_ptr<client::XboardService>(service)),
                authStateProvider.overrideWithValue(AuthState::Authenticated),
                bootstrapReadyProvider.overrideWithValue(false)},
            view->timers());
        // The page is built once and the route hands out that same component, so a rebuild of the
        // route does not call the test's factory again.
        toolkit::ComponentPtr home = page(*container);
        toolkit::NavigatorOptions options;
        options.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([home](toolkit::BuildContext&) { return home; });
        // The messenger wraps the navigator rather than a single page, so its messages do not
        // belong to one route.
        view->setContent(std::make_shared<lumiq::ViewScope>(
            size, false, QSizeF(),
            std::make_shared<lumiq::Theme>(
                lumiq::testing::kitTheme(),
                std::make_shared<XbMessenger>(
                    std::make_shared<toolkit::Navigator>(std::move(options))))));
        settle();
    }

    // Goes round three times because a finished read can queue a rebuild, and that rebuild can
    // queue further work. It does not advance the view's clock itself; advance or runOut does
    // that.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            test_support::drainIdle({&view->timers()});
            view->pump();
        }
    }
    // Lets every transition and toast run out.
    void runOut()
    {
        view->advance(std::chrono::seconds(5));
        settle();
    }

    [[nodiscard]] QStringList texts()
    {
        QStringList shown;
        for (const test_support::ShownText& text : test_support::shownTexts(*view))
            shown << text.text;
        return shown;
    }
    // Matches the whole text, not a part of it, and keeps duplicates in the order shownTexts gives
    // them, which lets tests count tiles.
    [[nodiscard]] std::vector<test_support::ShownText> all(const QString& text)
    {
        std::vector<test_support::ShownText> found;
        for (const test_support::ShownText& shown : test_support::shownTexts(*view))
            if (shown.text == text)
                found.push_back(shown);
        return found;
    }
    void tap(const QString& text)
    {
        const auto found = all(text);
        ASSERT_FALSE(found.empty()) << text.toStdString() << " is not shown";
        // Takes the last match, so when a dialog repeats a label of the page beneath, the tap
        // lands on the dialog's. The assertion above leaves only this helper when the text is
        // absent, not the calling test.
        view->tap(found.back().bounds.center());
        settle();
    }

    // Drags down from the top of the content well past the arming distance and lets go.
    void pullToRefresh()
    {
        const QPointF start(view->root().renderView().size().width() / 2, 140);
        view->pointerDown(start, toolkit::PointerDeviceKind::Touch);
        // Twenty steps of 20 pixels, 10 ms apart, make a drag of 400 pixels in 200 ms. The finger
        // lifts at the same 400, so the release adds no further movement.
        for (int step = 1; step <= 20; ++step) {
            view->advance(std::chrono::milliseconds(10));
            view->pointerMove(start + QPointF(0, step * 20), toolkit::PointerDeviceKind::Touch);
        }
        view->pointerUp(start + QPointF(0, 400), toolkit::PointerDeviceKind::Touch);
        settle();
        runOut();
    }

    // The container gets this same object through an override, so a test can change an answer
    // while a page is up and the next read sees it.
    std::shared_ptr<ScriptedXboardService> service = std::make_shared<ScriptedXboardService>();
    std::unique_ptr<toolkit::HeadlessView> view;
    // Declared after the view, so even plain member destruction drops the container before the
    // timers it runs on.
    std::unique_ptr<reactive::Container> container;
    std::vector<std::string> copied;
    // What the next shown view reports of its screen; its own defaults when none.
    std::optional<toolkit::MediaFacts> mediaFacts;
    // The first hook reports success without opening anything; the second gathers copied texts in
    // place of a clipboard. It captures the fixture, which must therefore outlive the pages that
    // hold the hooks.
    XbOrderPageHooks hooks{[](const QUrl&) { return true; },
                           [this](const std::string& text) { copied.push_back(text); }};
};

TEST_F(OrderPagesTest, AnEmptyOrderListSaysSoAndAFullOneShowsThePanelsFirstTwenty)
{
    service->orders.answer(listOf({}));
    show([this](reactive::Container& c) { return std::make_shared<OrderListPage>(c, hooks); });
    EXPECT_TRUE(texts().contains("暂无订单记录"));
    // An empty list still pulls to refresh.
    pullToRefresh();
    // One read came from showing the page and one from the pull.
    EXPECT_EQ(service->orders.calls(), 2);

    std::vector<OrderSummary> orders;
    for (int i = 0; i < 20; ++i)
        orders.push_back(summaryOf("T" + std::to_string(i), XbOrderStatus::Completed));
    // An order without a plan name falls back to 套餐订单, which is why that text is expected exactly
    // once among the twenty.
    orders[0].planName.reset();
    orders[1].status = XbOrderStatus::Processing;
    orders[2].status = XbOrderStatus::Discounted;
    auto page = listOf(orders);
    // The total exceeds the twenty items handed over; the number of tiles follows the items, as
    // the exact counts below check.
    page.total = 35;
    service->orders.answer(page);
    show([this](reactive::Container& c) { return std::make_shared<OrderListPage>(c, hooks); });
    EXPECT_EQ(all("¥12.50").size(), 20u);
    EXPECT_EQ(all("套餐订单").size(), 1u);
    EXPECT_EQ(all("处理中").size(), 1u);
    EXPECT_EQ(all("已抵扣").size(), 1u);
    EXPECT_EQ(all("月付 · 2026-03-07").size(), 20u);
}

TEST_F(OrderPagesTest, TilesShareARowFromSevenHundredPixels)
{
    service->orders.answer(
        listOf({summaryOf("A", XbOrderStatus::Pending), summaryOf("B", XbOrderStatus::Completed)}));
    struct Case {
        double width;
        bool sideBySide;
    };
    // The two widths sit on either side of the limit, with 700 itself belonging to the shared row.
    for (const Case c : {Case{700, true}, Case{699, false}}) {
        show([this](
                 reactive::Container& ctx) { return std::make_shared<OrderListPage>(ctx, hooks); },
             {c.width, 900});
        const auto pending = all("待支付");
        const auto done = all("已完成");
        ASSERT_EQ(pending.size(), 1u);
        ASSERT_EQ(done.size(), 1u);
        // Status labels whose centres differ by less than a pixel in height count as one row, so
        // stacked tiles give false here.
        EXPECT_EQ(std::abs(pending[0].bounds.center().y() - done[0].bounds.center().y()) < 1,
                  c.sideBySide)
            << c.width;
    }
}

TEST_F(OrderPagesTest, ATappedOrderOpensItsPaymentPage)
{
    service->orders.answer(listOf({summaryOf("T1", XbOrderStatus::Processing)}));
    OrderDetail detail;
    detail.summary = summaryOf("T1", XbOrderStatus::Processing);
    service->order.answer(std::optional(detail));
    show([this](reactive::Container& c) { return std::make_shared<OrderListPage>(c, hooks); });
    tap("标准版");
    // Ends the page transition and also moves the clock five seconds, enough for the processing
    // order to be polled.
    runOut();
    EXPECT_TRUE(texts().contains("订单详情"));
    EXPECT_TRUE(texts().contains("开通中"));
    // The first read and the polling of the processing order, all of the tapped order.
    ASSERT_FALSE(service->order.arguments.empty());
    for (const std::string& asked : service->order.arguments)
        EXPECT_EQ(asked, "T1");

    tap("T1");
    EXPECT_EQ(copied, std::vector<std::string>{"T1"});
    // A snack bar near the bottom, not a toast in the middle of the page.
    const auto copiedNote = all("订单号已复制");
    ASSERT_EQ(copiedNote.size(), 1u);
    // The view is 900 high, so the note has to start below 800.
    EXPECT_GT(copiedNote[0].bounds.top(), 900 - 100);
    // Stops 100 ms short of the message's duration to show that it stays up that long; runOut then
    // carries the clock past the end.
    view->advance(XbMessenger::kDuration - std::chrono::milliseconds(100));
    settle();
    EXPECT_TRUE(texts().contains("订单号已复制"));
    runOut();
    EXPECT_FALSE(texts().contains("订单号已复制"));
}

TEST_F(OrderPagesTest, APaidStatusIconPopsInUnlessAnimationsAreOff)
{
    // The on-screen width of the status card's icon, scale included: the innermost box of its
    // size, inside the scaling.
    const auto iconWidth = [this]() -> double {
        std::optional<double> width;
        std::function<void(toolkit::RenderObject&)> find = [&](toolkit::RenderObject& at) {
            if (auto* box = dynamic_cast<toolkit::RenderBox*>(&at);
                box && box->hasSize() &&
                box->size() == QSizeF(OrderStatusIcon::kSize, OrderStatusIcon::kSize))
                width = box->transformTo(nullptr).mapRect(QRectF({}, box->size())).width();
            at.visitChildren(find);
        };
        find(view->root().renderView());
        return width.value_or(-1);
    };
    struct Case {
        const char* name;
        XbOrderStatus status;
        bool animationsOff;
        bool pops;
    };
    // Paid statuses pop, a cancelled one does not, and switching animations off keeps a paid one
    // still.
    for (const Case c : {Case{"completed", XbOrderStatus::Completed, false, true},
                         Case{"discounted", XbOrderStatus::Discounted, false, true},
                         Case{"completed, still", XbOrderStatus::Completed, true, false},
                         Case{"cancelled", XbOrderStatus::Cancelled, false, false}}) {
        SCOPED_TRACE(c.name);
        OrderDetail detail;
        detail.summary = summaryOf("T8", c.status);
        service->order.answer(std::optional(detail));
        // The facts live in the fixture, so without this reset the still case would leave
        // animations off for the cancelled case after it.
        mediaFacts.reset();
        if (c.animationsOff) {
            mediaFacts.emplace();
            mediaFacts->size = QSizeF(600, 900);
            mediaFacts->disableAnimations = true;
        }
        show([this](reactive::Container& ctx) {
            return std::make_shared<OrderPaymentPage>(ctx, "T8", hooks);
        });
        if (c.pops) {
            // Has to be measured before the clock moves, while the icon is still near the start of
            // its growth.
            EXPECT_LT(iconWidth(), OrderStatusIcon::kSize * 0.6);
            view->advance(OrderStatusIcon::kPop / 8);
            view->pump();
            // The elastic ease overshoots full size early on.
            EXPECT_GT(iconWidth(), OrderStatusIcon::kSize);
        } else {
            EXPECT_DOUBLE_EQ(iconWidth(), OrderStatusIcon::kSize);
        }
        // Together with the eighth already spent this passes the full length of the pop, so the
        // icon must have come to rest at its exact size.
        view->advance(OrderStatusIcon::kPop);
        settle();
        EXPECT_DOUBLE_EQ(iconWidth(), OrderStatusIcon::kSize);
        EXPECT_TRUE(view->isIdle());
    }
}

TEST_F(OrderPagesTest, ANewTradeNumberStartsThePageOverAndDropsTheOldOrdersLateRead)
{
    OrderDetail first;
    first.summary = summaryOf("T1", XbOrderStatus::Processing);
    service->order.answer(std::optional(first));
    toolkit::ValueNotifier<std::string> tradeNo("T1");
    show([this, &tradeNo](reactive::Container& c) {
        // A change of the number rebuilds the payment page in place instead of pushing a new
        // route, which is how a mounted page comes to be given another order.
        return std::make_shared<toolkit::ListenableBuilder>(
            tradeNo, [this, &c, &tradeNo](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                return std::make_shared<OrderPaymentPage>(c, tradeNo.value(), hooks);
            });
    });
    ASSERT_TRUE(texts().contains("开通中"));

    // A poll of the first order is still on its way when the page is given the second.
    auto late = service->order.hold();
    // Lets a poll of T1 fall due. The hold is already in place, so that read stays unanswered
    // until the test completes it.
    view->advance(std::chrono::seconds(5));
    settle();
    ASSERT_EQ(service->order.arguments.back(), "T1");
    OrderDetail second;
    second.summary = summaryOf("T2", XbOrderStatus::Completed);
    second.summary.planName = "高级版";
    // Scripted before the number changes, so the read of T2 is answered at once while the held
    // read of T1 stays open.
    service->order.answer(std::optional(second));
    tradeNo.setValue("T2");
    settle();
    EXPECT_EQ(service->order.arguments.back(), "T2");
    EXPECT_TRUE(texts().contains("高级版"));
    EXPECT_TRUE(texts().contains("T2"));
    EXPECT_FALSE(texts().contains("T1"));

    // The late reply says T1 is still processing. Were it taken for the current order, 开通中 would
    // replace 已完成 and polling could start again, which the idle check at the end would catch.
    late.complete(XbResult<std::optional<OrderDetail>>::success(first));
    settle();
    EXPECT_TRUE(texts().contains("已完成"));
    EXPECT_FALSE(texts().contains("开通中"));
    runOut();
    EXPECT_TRUE(view->isIdle());
    // The page listens to the number, which ends with this test.
    close();
}

TEST_F(OrderPagesTest, ATerminalOrderPageRestsWithoutTimersOrFrames)
{
    OrderDetail detail;
    detail.summary = summaryOf("T9", XbOrderStatus::Completed);
    detail.discountAmountYuan = 3;
    service->order.answer(std::optional(detail));
    show([this](reactive::Container& c) {
        return std::make_shared<OrderPaymentPage>(c, "T9", hooks);
    });
    runOut();
    EXPECT_TRUE(texts().contains("订单已支付完成"));
    EXPECT_TRUE(texts().contains("¥3.00"));
    EXPECT_FALSE(texts().contains("检测支付状态"));
    // Idle after five seconds means that a completed order leaves neither a polling timer nor a
    // running animation behind.
    EXPECT_TRUE(view->isIdle());
}

TEST_F(OrderPagesTest, APendingOrderPageOffersItsMethodsAndFailedMethodsCanBeReloaded)
{
    OrderDetail detail;
    detail.summary = summaryOf("T2", XbOrderStatus::Pending);
    service->order.answer(std::optional(detail));
    service->paymentMethods.fail(xboard::NetworkError{"down", xboard::NetworkErrorKind::Unknown});
    show([this](reactive::Container& c) {
        return std::make_shared<OrderPaymentPage>(c, "T2", hooks);
    });
    EXPECT_TRUE(texts().contains("支付方式加载失败"));
    // Scripted only after the page has shown the failure, so the methods can come from nothing but
    // the reload. The 1.5 is the fee rate, shown as 1.50%.
    service->paymentMethods.answer(std::vector<PaymentMethodItem>{{"7", "支付宝", "", 0, 1.5}});
    tap("重新加载");
    EXPECT_TRUE(texts().contains("支付宝"));
    EXPECT_TRUE(texts().contains("手续费: 1.50%"));
    EXPECT_TRUE(texts().contains("立即支付"));
    EXPECT_TRUE(texts().contains("付款后返回此页，可检测订单状态。"));
}

TEST_F(OrderPagesTest, AQrCheckoutShowsTheCodeInADialogThatClosesOnItsButton)
{
    OrderDetail detail;
    detail.summary = summaryOf("T3", XbOrderStatus::Pending);
    service->order.answer(std::optional(detail));
    service->paymentMethods.answer(std::vector<PaymentMethodItem>{{"7", "支付宝", "", 0, 0}});
    service->checkoutCall.answer(CheckoutOutcomeUi(CheckoutQrCode{"https://pay.example/qr"}));
    show([this](reactive::Container& c) {
        return std::make_shared<OrderPaymentPage>(c, "T3", hooks);
    });
    tap("立即支付");
    runOut();
    // The recorded argument joins the trade number and the method's id. The test never picks a
    // method, so the page must have chosen the only one by itself.
    EXPECT_EQ(service->checkoutCall.arguments, std::vector<std::string>{"T3 7"});
    ASSERT_TRUE(texts().contains("扫码支付"));
    const auto heading = all("扫码支付");
    // The code stands square under the heading, at its full side.
    std::optional<QRectF> code;
    std::function<void(toolkit::RenderObject&)> find = [&](toolkit::RenderObject& at) {
        if (auto* box = dynamic_cast<toolkit::RenderBox*>(&at); box && box->hasSize()) {
            const QRectF bounds = box->transformTo(nullptr).mapRect(QRectF({}, box->size()));
            // The bounds are mapped to the view and so include any scaling; the size matches
            // exactly only because runOut has finished the dialog's transition.
            if (bounds.size() == QSizeF(PaymentQrDialog::kQrSize, PaymentQrDialog::kQrSize) &&
                bounds.top() > heading.back().bounds.bottom())
                code = bounds;
        }
        at.visitChildren(find);
    };
    find(view->root().renderView());
    EXPECT_TRUE(code);

    tap("关闭");
    runOut();
    EXPECT_FALSE(texts().contains("扫码支付"));
    // The pay button is back in reach, so closing removed the dialog and left the payment page
    // under it.
    EXPECT_TRUE(texts().contains("立即支付"));
}

TEST_F(OrderPagesTest, ThePendingSectionTakesNoRoomWithoutAnUnpaidOrder)
{
    service->orders.answer(listOf({summaryOf("A", XbOrderStatus::Completed)}));
    show([this](reactive::Container& c) {
        return std::make_shared<toolkit::Align>(std::make_shared<PendingOrderSection>(c, hooks),
                                                toolkit::Alignment::topLeft);
    });
    EXPECT_FALSE(texts().contains("有待支付订单"));
    // The section is the only content of the view, so an empty list means it paints no text at
    // all, not just no heading.
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(OrderPagesTest, ACancelledBannerStaysHiddenWhileThePanelStillListsItsOrder)
{
    // This answer is never changed, so P1 stays pending in later fetches too, and the banner can
    // stay away only because the section remembers the cancellation.
    service->orders.answer(listOf({summaryOf("P1", XbOrderStatus::Pending)}));
    service->cancel.answer(true);
    show([this](reactive::Container& c) { return std::make_shared<PendingOrderSection>(c, hooks); },
         {900, 600});
    ASSERT_TRUE(texts().contains("有待支付订单"));
    EXPECT_TRUE(texts().contains("标准版 · 月付"));
    const int fetches = service->orders.calls();
    EXPECT_GE(fetches, 1);

    // From 840 wide the banner is at most 400 and centred.
    const auto heading = all("有待支付订单");
    ASSERT_EQ(heading.size(), 1u);
    // In a width of 900 a centred banner of 400 starts at (900 - 400) / 2 = 250, and its heading
    // lies further in.
    EXPECT_GT(heading[0].bounds.left(), 250);

    tap("取消订单");
    runOut();
    ASSERT_TRUE(texts().contains("确定要取消这笔待支付订单吗？取消后需重新下单。"));
    // The banner and the confirmation both carry this label. The first tap opened the dialog; this
    // one reaches the dialog's button, as tap takes the last match.
    tap("取消订单");
    EXPECT_EQ(service->cancel.arguments, std::vector<std::string>{"P1"});
    // Checked before the clock moves on, so the banner has to go as soon as the cancellation
    // succeeds.
    EXPECT_FALSE(texts().contains("有待支付订单"));
    EXPECT_TRUE(texts().contains("订单已取消"));
    runOut();
    // Proves that the list was fetched again after the cancellation; without that the last check
    // would say nothing about a panel that still lists P1.
    EXPECT_GT(service->orders.calls(), fetches);
    EXPECT_FALSE(texts().contains("有待支付订单"));
}

} // namespace
} // namespace xbpanel
