/*
 * Drives the payment model of one order with a scripted service, a virtual clock and ports that
 * record what would be shown. An answer set on the service is given to later calls, while hold
 * keeps a call open until the test completes it; that is how overlapping reads, checkouts and
 * cancels are lined up. Spawned work and timer callbacks settle in drainIdle, so it comes before
 * checks of their effects. The tests go through merging, polling, paying and cancelling, then
 * through answers that arrive after a change of login or service or after disposal.
 */
#include "app/xboard/view_models/xb_order_payment_model.h"

#include "reactive/shared_completer.h"
#include "reactive/spawn.h"
#include "reactive/timer_service.h"
#include "tests/support/drain_idle.h"
#include "tests/support/panel/scripted_xboard_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using testing::ScriptedXboardService;

constexpr char kTradeNo[] = "T20260307";

OrderDetail orderIn(XbOrderStatus status, const std::string& tradeNo = kTradeNo)
{
    OrderDetail order;
    order.summary.tradeNo = tradeNo;
    order.summary.planName = "标准版";
    order.summary.totalAmountYuan = 12.5;
    order.summary.status = status;
    return order;
}

// A null pointer or another exception type makes the cast give null, so the caller compares
// against a fixed text instead of dereferencing nothing.
std::string messageOf(const std::shared_ptr<const std::exception>& error)
{
    const auto* domain = dynamic_cast<const XbDomainError*>(error.get());
    return domain ? domain->userMessage() : "not a panel error";
}

PaymentMethodItem method(const std::string& id)
{
    return {id, "支付宝 " + id, "", 0, 0};
}

class OrderPaymentModelTest : public ::testing::Test {
protected:
    OrderPaymentModelTest()
    {
        // The default for every test, which makes "1" the selected method after loading. A test
        // that needs another list answers again before its load.
        service->paymentMethods.answer(std::vector{method("1"), method("2")});
    }

    XbOrderPaymentPorts ports()
    {
        XbOrderPaymentPorts ports;
        // Looks up current on each call, so a test can swap the service under a living model.
        ports.service = [this] { return current; };
        ports.timers = &timers;
        ports.openLink = [this](const QUrl& url) {
            opened.push_back(url.toString().toStdString());
            return openerSucceeds;
        };
        ports.showShortToast = [this](const std::string& text) { toasts.push_back(text); };
        // The returned function closes the toast; counting its calls shows whether the model did
        // so.
        ports.showStatusToast = [this](const XbOrderStatusToast& toast) {
            statusToasts.push_back(toast.title);
            return [this] { ++closedToasts; };
        };
        // Stays suspended until the test completes qrClosed, which keeps the dialog open for as
        // long as needed.
        ports.showQrDialog = [this](std::string content) -> QCoro::Task<void> {
            qrContents.push_back(content);
            co_await qrClosed;
        };
        // The question waits for confirmed, so other events can be placed between asking and
        // answering.
        ports.confirmCancel = [this]() -> QCoro::Task<bool> { co_return co_await confirmed; };
        ports.paidFollowUp = [this] { ++paidFollowUps; };
        return ports;
    }

    // A model shown in the foreground whose first load has finished.
    std::unique_ptr<XbOrderPaymentModel> shown(XbOrderStatus status)
    {
        // Set before the load and also given to later polls until a test replaces it.
        service->order.answer(orderIn(status));
        auto model = std::make_unique<XbOrderPaymentModel>(kTradeNo, ports(), true);
        run(model->load());
        return model;
    }

    void run(QCoro::Task<void> task)
    {
        // Runs the task as far as it can go, which may be a held call or an open question and not
        // its end.
        reactive::spawn(std::move(task), "test");
        test_support::drainIdle({&timers});
    }
    void tick()
    {
        // One whole poll interval, then a drain so that a read started by the timer can receive
        // its answer.
        timers.advance(XbOrderPaymentModel::kPollInterval);
        test_support::drainIdle({&timers});
    }

    reactive::VirtualTimerService timers;
    std::shared_ptr<ScriptedXboardService> service = std::make_shared<ScriptedXboardService>();
    // Initialised from service, so it has to be declared after it.
    std::shared_ptr<client::XboardService> current = service;
    std::vector<std::string> toasts;
    std::vector<std::string> statusToasts;
    std::vector<std::string> opened;
    std::vector<std::string> qrContents;
    int closedToasts = 0;
    int paidFollowUps = 0;
    bool openerSucceeds = true;
    reactive::SharedCompleter<void> qrClosed{reactive::Resumption::Inline};
    reactive::SharedCompleter<bool> confirmed{reactive::Resumption::Inline};
};

TEST(OrderStatusMerge, AShownStatusNeverMovesBackwards)
{
    using S = XbOrderStatus;
    struct Case {
        S shown;
        S incoming;
        S kept;
    };
    // Besides keeping the order from running backwards, the rows show that Cancelled and
    // Discounted are not left again, and that each can still replace an earlier status: Cancelled
    // after Processing, Discounted after Completed.
    const std::vector<Case> cases{
        {S::Pending, S::Processing, S::Processing},  {S::Processing, S::Pending, S::Processing},
        {S::Pending, S::Completed, S::Completed},    {S::Completed, S::Pending, S::Completed},
        {S::Completed, S::Processing, S::Completed}, {S::Discounted, S::Pending, S::Discounted},
        {S::Cancelled, S::Processing, S::Cancelled}, {S::Cancelled, S::Pending, S::Cancelled},
        {S::Processing, S::Cancelled, S::Cancelled}, {S::Completed, S::Discounted, S::Discounted},
    };
    for (const Case& c : cases) {
        OrderDetail incoming = orderIn(c.incoming);
        // Differs from the 12.5 of the shown order, so the amount tells which of the two orders
        // came out of the merge.
        incoming.summary.totalAmountYuan = 99;
        const OrderDetail merged =
            XbOrderPaymentModel::mergeStatus(orderIn(c.shown), std::move(incoming));
        EXPECT_EQ(merged.summary.status, c.kept)
            << nameOf(c.shown) << " then " << nameOf(c.incoming);
        // The whole order is kept or taken, never a mix.
        EXPECT_EQ(merged.summary.totalAmountYuan, c.kept == c.incoming ? 99 : 12.5);
    }
}

TEST_F(OrderPaymentModelTest, PollsShowingTheMergedStatusAndRefusesAnotherOrdersAnswer)
{
    auto model = shown(XbOrderStatus::Processing);
    // A stale Pending must not undo the Processing already shown, and it does not end the polling
    // either.
    service->order.answer(orderIn(XbOrderStatus::Pending));
    tick();
    EXPECT_EQ(model->order()->summary.status, XbOrderStatus::Processing);
    EXPECT_TRUE(model->isPolling());

    // The number is compared before the status counts: Completed for another order changes nothing
    // and makes the check fail.
    service->order.answer(orderIn(XbOrderStatus::Completed, "T-other"));
    run(model->checkStatus());
    EXPECT_EQ(model->order()->summary.status, XbOrderStatus::Processing);
    EXPECT_TRUE(model->lastCheckFailed());
    EXPECT_EQ(statusToasts, std::vector<std::string>{"检测失败"});

    // On a first load there is no shown order to keep, so the same foreign answer becomes a load
    // error.
    XbOrderPaymentModel fresh(kTradeNo, ports(), true);
    run(fresh.load());
    EXPECT_FALSE(fresh.order());
    ASSERT_TRUE(fresh.loadError());
    EXPECT_EQ(messageOf(fresh.loadError()), "订单信息不匹配，请重新检测。");
}

TEST_F(OrderPaymentModelTest, ANonexistentOrderIsShownAsNoneAndNeverPolled)
{
    // A successful answer that holds no order. It is not an error, but there is nothing to follow,
    // so the tick below adds no read and no timer is left.
    service->order.answer(std::optional<OrderDetail>());
    XbOrderPaymentModel model(kTradeNo, ports(), true);
    run(model.load());
    EXPECT_FALSE(model.order());
    EXPECT_FALSE(model.loadError());
    EXPECT_FALSE(model.loading());
    EXPECT_FALSE(model.isPolling());
    tick();
    EXPECT_EQ(service->order.calls(), 1);
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(OrderPaymentModelTest, PollingReadsOnceEveryFiveSecondsOnlyWhenNothingElseReads)
{
    auto model = shown(XbOrderStatus::Pending);
    ASSERT_EQ(service->order.calls(), 1);
    // The first method of the list is selected by the load.
    EXPECT_EQ(model->selectedMethodId(), "1");

    tick();
    EXPECT_EQ(service->order.calls(), 2);

    // A read still in flight is not joined by a second one.
    auto slowRead = service->order.hold();
    tick();
    ASSERT_EQ(service->order.calls(), 3);
    tick();
    EXPECT_EQ(service->order.calls(), 3);
    slowRead.complete(XbOrderAnswer::success(orderIn(XbOrderStatus::Pending)));
    test_support::drainIdle({&timers});

    // A reload past its order read, waiting for the methods, is still loading.
    auto slowMethods = service->paymentMethods.hold();
    reactive::spawn(model->load(true), "reload");
    test_support::drainIdle({&timers});
    ASSERT_EQ(service->order.calls(), 4);
    EXPECT_TRUE(model->loading());
    tick();
    EXPECT_EQ(service->order.calls(), 4);
    // The new list no longer has "1", so the selection moves to "9".
    slowMethods.complete(XbResult<std::vector<PaymentMethodItem>>::success({method("9")}));
    test_support::drainIdle({&timers});
    EXPECT_EQ(model->selectedMethodId(), "9");

    // A user check's own read is the only one while it runs.
    auto checkRead = service->order.hold();
    reactive::spawn(model->checkStatus(), "check");
    test_support::drainIdle({&timers});
    EXPECT_TRUE(model->checking());
    EXPECT_TRUE(model->actionsLocked());
    tick();
    // The fifth read is the one the check made itself; the tick adds none.
    EXPECT_EQ(service->order.calls(), 5);
    checkRead.complete(XbOrderAnswer::success(orderIn(XbOrderStatus::Pending)));
    test_support::drainIdle({&timers});
    EXPECT_FALSE(model->checking());
    EXPECT_EQ(statusToasts, std::vector<std::string>{"订单仍待支付"});
}

TEST_F(OrderPaymentModelTest, TheBackgroundStopsPollingAndClosesTheToastAndAResumeReadsOnce)
{
    auto model = shown(XbOrderStatus::Processing);
    // A check that finds Processing opens a status toast, which gives the background something to
    // close.
    run(model->checkStatus());
    ASSERT_EQ(statusToasts.size(), 1u);
    const int reads = service->order.calls();

    model->setForeground(false);
    EXPECT_EQ(closedToasts, 1);
    EXPECT_FALSE(model->isPolling());
    tick();
    tick();
    EXPECT_EQ(service->order.calls(), reads);
    // A check in the background shows nothing.
    run(model->checkStatus());
    EXPECT_EQ(statusToasts.size(), 1u);

    model->setForeground(true);
    test_support::drainIdle({&timers});
    // One read was made by the check in the background and one by the resume itself, with no
    // interval in between.
    EXPECT_EQ(service->order.calls(), reads + 2);
    EXPECT_TRUE(model->isPolling());
    tick();
    EXPECT_EQ(service->order.calls(), reads + 3);
}

TEST_F(OrderPaymentModelTest, PayingWithoutAMethodSendsTheEmptyIdAndToastsTheRefusal)
{
    service->paymentMethods.answer(std::vector<PaymentMethodItem>{});
    auto model = shown(XbOrderStatus::Pending);
    ASSERT_FALSE(model->selectedMethodId());
    // The refusal comes from the service: the model does not stop the payment on its own when no
    // method is selected.
    service->checkoutCall.fail(xboard::BusinessError{
        "method cannot be empty", 400, xboard::BusinessErrorKind::Generic, {}});
    run(model->pay());
    // The recorded text is the order number, a space and the method id, so an empty id leaves the
    // space at the end.
    EXPECT_EQ(service->checkoutCall.arguments,
              std::vector<std::string>{std::string(kTradeNo) + " "});
    EXPECT_EQ(toasts, std::vector<std::string>{"支付失败：method cannot be empty"});
    EXPECT_FALSE(model->busy());
}

TEST_F(OrderPaymentModelTest, APaidCheckoutForcesAReadAndToastsWhatTheReadSays)
{
    auto model = shown(XbOrderStatus::Pending);
    service->checkoutCall.answer(CheckoutOutcomeUi(CheckoutPaid{}));
    // The checkout reports paid but the order is only Processing, and the toast has to follow the
    // order.
    service->order.answer(orderIn(XbOrderStatus::Processing));
    const int reads = service->order.calls();

    // A second tap while the first checkout runs is ignored.
    auto slowCheckout = service->checkoutCall.hold();
    // Both taps are spawned before the checkout is completed, so the second one meets a busy
    // model.
    reactive::spawn(model->pay(), "pay");
    reactive::spawn(model->pay(), "pay again");
    test_support::drainIdle({&timers});
    EXPECT_TRUE(model->busy());
    slowCheckout.complete(XbResult<CheckoutOutcomeUi>::success(CheckoutPaid{}));
    test_support::drainIdle({&timers});

    EXPECT_EQ(service->checkoutCall.calls(), 1);
    EXPECT_EQ(service->order.calls(), reads + 1);
    EXPECT_EQ(model->order()->summary.status, XbOrderStatus::Processing);
    EXPECT_EQ(statusToasts, std::vector<std::string>{"开通中"});
    // Processing does not run the follow-up; the QR test below sees it run at Completed.
    EXPECT_EQ(paidFollowUps, 0);
}

TEST_F(OrderPaymentModelTest, AQrCheckoutKeepsPollingUnderTheDialogAndFollowsUpOncePaid)
{
    auto model = shown(XbOrderStatus::Pending);
    service->checkoutCall.answer(CheckoutOutcomeUi(CheckoutQrCode{"qr-content"}));
    reactive::spawn(model->pay(), "pay");
    test_support::drainIdle({&timers});
    EXPECT_EQ(qrContents, std::vector<std::string>{"qr-content"});
    EXPECT_TRUE(model->qrDialogOpen());
    // pay is still waiting for the dialog, so the model stays busy while the timer goes on
    // reading.
    EXPECT_TRUE(model->busy());

    const int reads = service->order.calls();
    tick();
    EXPECT_EQ(service->order.calls(), reads + 1);
    service->order.answer(orderIn(XbOrderStatus::Completed));
    tick();
    EXPECT_EQ(model->order()->summary.status, XbOrderStatus::Completed);
    // The poll that finds Completed runs the follow-up and ends the polling, although the dialog
    // is still open.
    EXPECT_EQ(paidFollowUps, 1);
    EXPECT_FALSE(model->isPolling());

    qrClosed.complete();
    test_support::drainIdle({&timers});
    EXPECT_FALSE(model->qrDialogOpen());
    EXPECT_FALSE(model->busy());
    // Two reads came from the ticks and the third from the closing of the dialog, which is also
    // the one that toasts.
    EXPECT_EQ(service->order.calls(), reads + 3);
    EXPECT_EQ(statusToasts, std::vector<std::string>{"支付成功"});
    // That third read sees Completed again without repeating the follow-up.
    EXPECT_EQ(paidFollowUps, 1);
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(OrderPaymentModelTest, AnUnconfirmedCheckoutToastsItsOwnTextAndReadsAgain)
{
    auto model = shown(XbOrderStatus::Pending);
    // The payment may or may not have gone through, so the text is shown without the failure
    // prefix and the order is read once more.
    service->checkoutCall.fail(XbUnconfirmed{"支付结果尚未确认，请稍后检测订单状态", "checkout"});
    const int reads = service->order.calls();
    run(model->pay());
    EXPECT_EQ(toasts, std::vector<std::string>{"支付结果尚未确认，请稍后检测订单状态"});
    EXPECT_EQ(service->order.calls(), reads + 1);
    // The extra read shows nothing of its own, which leaves the user with a single message.
    EXPECT_TRUE(statusToasts.empty());
}

TEST_F(OrderPaymentModelTest, OnlyAWebCheckoutAddressIsOpened)
{
    struct Case {
        std::string url;
        bool openerSucceeds;
        bool opened;
    };
    // The opener is reached by http and https addresses that have a host, with the scheme in
    // either case. The third address reaches it but is refused there, and ends in the same toast
    // as the addresses that are not opened.
    const std::vector<Case> cases{
        {"https://pay.example.com/checkout?id=1", true, true},
        {"HTTP://pay.example.com/", true, true},
        {"https://pay.example.com/", false, true},
        {"javascript:alert(1)", true, false},
        {"file:///etc/passwd", true, false},
        {"alipays://platformapi/startapp", true, false},
        {"https://", true, false},
        {"not a url at all", true, false},
    };
    auto model = shown(XbOrderStatus::Pending);
    for (const Case& c : cases) {
        // One model serves all the cases, so the records of the previous one have to go first.
        opened.clear();
        toasts.clear();
        openerSucceeds = c.openerSucceeds;
        service->checkoutCall.answer(CheckoutOutcomeUi(CheckoutRedirect{c.url}));
        run(model->pay());
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.url;
        const bool succeeded = c.opened && c.openerSucceeds;
        EXPECT_EQ(toasts,
                  std::vector<std::string>{succeeded
                                               ? "已打开支付页面，完成后返回点「检测支付状态」"
                                               : "无法打开支付页面"})
            << c.url;
    }
}

TEST_F(OrderPaymentModelTest, ACancelShowsCancelledAtOnceAndKeepsItOverAStalePendingRead)
{
    auto model = shown(XbOrderStatus::Pending);
    auto slowCancel = service->cancel.hold();
    reactive::spawn(model->cancel(), "cancel");
    test_support::drainIdle({&timers});
    // Nothing is sent while the question is still open.
    EXPECT_EQ(service->cancel.calls(), 0);
    confirmed.complete(true);
    test_support::drainIdle({&timers});
    ASSERT_EQ(service->cancel.arguments, std::vector<std::string>{kTradeNo});

    // Held before the cancel is completed, so that the read following the cancel is caught in
    // flight.
    auto slowRead = service->order.hold();
    slowCancel.complete(XbResult<bool>::success(true));
    test_support::drainIdle({&timers});
    // Shown on the strength of the cancel alone, as the read has not answered yet.
    EXPECT_EQ(model->order()->summary.status, XbOrderStatus::Cancelled);
    EXPECT_EQ(statusToasts, std::vector<std::string>{"订单已取消"});
    EXPECT_FALSE(model->isPolling());

    slowRead.complete(XbOrderAnswer::success(orderIn(XbOrderStatus::Pending)));
    test_support::drainIdle({&timers});
    // The late Pending goes through the same rule as the merge table: Cancelled followed by
    // Pending stays Cancelled.
    EXPECT_EQ(model->order()->summary.status, XbOrderStatus::Cancelled);
    EXPECT_EQ(statusToasts.size(), 1u);
    EXPECT_FALSE(model->busy());
}

TEST_F(OrderPaymentModelTest, ACancelFailureIsToastedAndADeclinedOneSendsNothing)
{
    auto model = shown(XbOrderStatus::Pending);
    reactive::spawn(model->cancel(), "declined");
    confirmed.complete(false);
    test_support::drainIdle({&timers});
    EXPECT_EQ(service->cancel.calls(), 0);

    // The first completer has already given its answer, so a second question needs a new one.
    confirmed = reactive::SharedCompleter<bool>(reactive::Resumption::Inline);
    confirmed.complete(true);
    service->cancel.fail(xboard::NetworkError{"down", xboard::NetworkErrorKind::Unknown});
    run(model->cancel());
    EXPECT_EQ(toasts, std::vector<std::string>{"取消失败：网络异常，请检查网络后重试"});
    // A failed cancel leaves the status as it was, with no early switch to Cancelled to take back.
    EXPECT_EQ(model->order()->summary.status, XbOrderStatus::Pending);
}

TEST_F(OrderPaymentModelTest, ALoginChangeDropsEverythingInFlightAndAsksToSignIn)
{
    auto model = shown(XbOrderStatus::Pending);
    // Waits at its question while the read below is held, so that both are unfinished when the
    // login changes.
    reactive::spawn(model->cancel(), "cancel");
    auto slowRead = service->order.hold();
    tick();
    ASSERT_TRUE(model->readInFlight());

    model->loginChanged();
    // Both answers arrive after the change: the confirmation must not send a cancel, and the read
    // must not bring the order back.
    confirmed.complete(true);
    slowRead.complete(XbOrderAnswer::success(orderIn(XbOrderStatus::Pending)));
    test_support::drainIdle({&timers});

    EXPECT_EQ(service->cancel.calls(), 0);
    EXPECT_FALSE(model->order());
    EXPECT_FALSE(model->isPolling());
    EXPECT_EQ(messageOf(model->loadError()), "登录已过期，请重新登录");
    EXPECT_TRUE(toasts.empty());

    // The retry starts over in the new login.
    run(model->load(true));
    EXPECT_EQ(model->order()->summary.status, XbOrderStatus::Pending);
    EXPECT_FALSE(model->loadError());
}

TEST_F(OrderPaymentModelTest, AnotherServiceStartsOverAndTheOldOnesAnswersAreDropped)
{
    auto model = shown(XbOrderStatus::Pending);
    auto slowRead = service->order.hold();
    tick();
    auto next = std::make_shared<ScriptedXboardService>();
    next->order.answer(orderIn(XbOrderStatus::Processing));
    // Swapped before serviceChanged is called, so that the load it makes goes to the new service.
    current = next;
    run(model->serviceChanged());
    // The old service answers last and with Completed, which would change the status and run the
    // follow-up if it were accepted.
    slowRead.complete(XbOrderAnswer::success(orderIn(XbOrderStatus::Completed)));
    test_support::drainIdle({&timers});
    EXPECT_EQ(model->order()->summary.status, XbOrderStatus::Processing);
    EXPECT_EQ(paidFollowUps, 0);
}

TEST_F(OrderPaymentModelTest, ADisposedPageStopsItsTimerAndShowsNothingMore)
{
    auto model = shown(XbOrderStatus::Pending);
    auto slowCheckout = service->checkoutCall.hold();
    reactive::spawn(model->pay(), "pay");
    test_support::drainIdle({&timers});
    // Comes while the checkout is held, so its answer reaches a model that is disposed but not yet
    // destroyed.
    model->dispose();
    EXPECT_EQ(timers.pendingCount(), 0u);
    slowCheckout.complete(XbResult<CheckoutOutcomeUi>::success(CheckoutPaid{}));
    test_support::drainIdle({&timers});
    // Destroyed only after the late answer has settled; the drain that follows runs whatever might
    // still be queued.
    model.reset();
    test_support::drainIdle({&timers});
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(statusToasts.empty());
}

} // namespace
} // namespace xbpanel
