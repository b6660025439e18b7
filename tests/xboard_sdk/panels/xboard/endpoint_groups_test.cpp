/*
 * Drives the adapters and endpoint classes against a local test panel and checks both directions:
 * the query or body that leaves, and the model, value or error that comes back. Each test starts
 * from the panel's built-in replies and overrides one route with script, which stays in force, or
 * queue, which serves a single request. The recorded requests and hit counts then show what was
 * really sent. The last two tests need no panel and read models straight from JSON.
 */
#include "tests/support/panel/test_panel.h"
#include "tests/support/panel/transport_harness.h"
#include "xboard_sdk/adapters/xboard/xboard_auth_adapter.h"
#include "xboard_sdk/adapters/xboard/xboard_content_adapters.h"
#include "xboard_sdk/adapters/xboard/xboard_invite_adapter.h"
#include "xboard_sdk/adapters/xboard/xboard_order_adapter.h"
#include "xboard_sdk/adapters/xboard/xboard_payment_adapter.h"
#include "xboard_sdk/adapters/xboard/xboard_plan_adapter.h"
#include "xboard_sdk/adapters/xboard/xboard_user_adapters.h"
#include "xboard_sdk/core/models/json_reader.h"

#include <gtest/gtest.h>

namespace xboard {
namespace {

using testing::resultOf;
using testing::Script;
using testing::TestPanel;
using testing::TransportHarness;

// Members are built in declaration order and each needs an earlier one: the harness takes the
// panel's address, http refers to the harness's service, and the adapters work through http. Keep
// that order when adding members.
class EndpointGroupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The panel demands the same token that the harness signs in with, so the tests run as a
        // signed-in user.
        panel.requireToken("user-token");
        harness.signIn("user-token");
    }

    // Folds a failure into one string such as "ApiException: You can only cancel pending orders
    // (400)", so a single comparison covers type, message and status. The status part is left out
    // when the error has none. Success gives "no failure", and an exception from outside the SDK's
    // own hierarchy is marked "other: " so that it cannot pass for an expected one.
    template <typename Task>
    std::string failureOf(Task task)
    {
        try {
            resultOf(std::move(task));
        } catch (const XBoardException& error) {
            return std::string(error.typeName()) + ": " + error.message() +
                   (error.statusCode() ? " (" + std::to_string(*error.statusCode()) + ")" : "");
        } catch (const std::exception& error) {
            return std::string("other: ") + error.what();
        }
        return "no failure";
    }

    TestPanel panel;
    TransportHarness harness{panel.baseUrl()};
    HttpService& http = *harness.http;
    XBoardAuthAdapter auth{http};
    XBoardOrderAdapter orders{http};
    XBoardInviteAdapter invite{http};
};

TEST_F(EndpointGroupsTest, ArgumentChecksFailBeforeAnythingIsSent)
{
    XBoardCouponApi coupons(http);
    struct Case {
        const char* name;
        // The call is stored and not started here, so a check that throws while the task is being
        // created still happens inside the try block below.
        std::function<QCoro::Task<void>()> call;
        std::string expected;
    };
    // The calls return tasks with different result types. This wrapper awaits one and drops its
    // value, so they all fit the same function type. It captures nothing, so the coroutine does
    // not depend on the lambda object staying alive.
    auto run = [](auto task) -> QCoro::Task<void> { co_await std::move(task); };
    // The order and the coupon check list the same periods but end their messages differently, so
    // just this part is shared.
    const std::string periods = "{month_price, quarter_price, half_year_price, year_price, "
                                "two_year_price, three_year_price, onetime_price, reset_price}";
    // Several cases pass more than one bad argument to pin down which check comes first.
    // Registration reports the short password before the empty email, whereas login reports the
    // email first. Withdrawal reports the method first although the account is its first
    // parameter. Lengths sit right beside the limit: a password of 7 characters against 8, and
    // codes of 5 and 7 digits against 6.
    const Case cases[] = {
        {"login email first", [&] { return run(XBoardLoginApi(http).login("", "short")); },
         "email cannot be empty"},
        {"login password", [&] { return run(XBoardLoginApi(http).login("a@b.c", "1234567")); },
         "password must be at least 8 characters (backend AuthLogin:18 strict check)"},
        {"register password first",
         [&] { return run(XBoardRegisterApi(http).registerAccount("", "short", "")); },
         "password must be at least 8 characters (backend AuthRegister:18 strict check)"},
        {"register five digits",
         [&] { return run(XBoardRegisterApi(http).registerAccount("a@b.c", "12345678", "12345")); },
         "emailCode must be exactly 6 digits (backend RegisterService:86 strict check)"},
        {"register seven digits",
         [&] {
             return run(XBoardRegisterApi(http).registerAccount("a@b.c", "12345678", "1234567"));
         },
         "emailCode must be exactly 6 digits (backend RegisterService:86 strict check)"},
        {"reset empty code", [&] { return run(auth.resetPassword("a@b.c", "", "12345678")); },
         "emailCode must be exactly 6 digits"},
        {"detail trade", [&] { return run(orders.getOrder("")); }, "tradeNo cannot be empty"},
        {"create plan", [&] { return run(orders.createOrder(0, "month_price", std::nullopt)); },
         "planId must be positive, got 0"},
        {"create period", [&] { return run(orders.createOrder(1, "monthly", std::nullopt)); },
         "period must be one of " + periods + " (F338), got \"monthly\""},
        {"checkout trade first", [&] { return run(orders.checkout("", "")); },
         "tradeNo cannot be empty"},
        {"checkout method", [&] { return run(orders.checkout("T1", "")); },
         "method cannot be empty (use payment_method id from getPaymentMethods)"},
        {"cancel trade", [&] { return run(orders.cancelOrder("")); }, "tradeNo cannot be empty"},
        {"coupon code first", [&] { return run(coupons.checkCoupon("", 0, "x")); },
         "code cannot be empty"},
        {"coupon period", [&] { return run(coupons.checkCoupon("C", 1, "monthly")); },
         "period must be one of " + periods + " (F338 legacy *_price), got \"monthly\""},
        {"transfer fraction", [&] { return run(invite.transferCommission(12.5)); },
         "amount must be a positive exact integer (cents)"},
        {"transfer infinite",
         [&] { return run(invite.transferCommission(std::numeric_limits<double>::infinity())); },
         "amount must be a positive exact integer (cents)"},
        {"transfer endpoint", [&] { return run(XBoardBalanceApi(http).transferCommission(0)); },
         "transfer amount must be positive (cents), got 0"},
        {"withdraw method first", [&] { return run(invite.withdrawCommission("", "")); },
         "method cannot be empty"},
        {"withdraw account", [&] { return run(invite.withdrawCommission("", "alipay")); },
         "account cannot be empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            resultOf(c.call());
            // ADD_FAILURE records the error without leaving the test, so the remaining cases still
            // run.
            ADD_FAILURE() << "accepted";
        } catch (const ParameterException& error) {
            EXPECT_EQ(error.message(), c.expected);
            // The exception itself must say that nothing was sent, as a caller can use this to
            // decide whether trying again could repeat an action.
            EXPECT_FALSE(error.wasDispatched());
        }
    }
    // The panel's own count confirms it for the whole table: not one request arrived.
    EXPECT_EQ(panel.totalHits(), 0);
}

TEST_F(EndpointGroupsTest, LoginTakesAuthDataOverTokenAndNeverThrows)
{
    const auto token = resultOf(auth.login("a@b.c", "12345678"));
    ASSERT_TRUE(token.isSuccess());
    EXPECT_EQ(token.value(), "Bearer secret-auth-token");
    // The harness is signed in, yet the login request carries no Authorization header. An old
    // session must not travel with new credentials.
    EXPECT_EQ(panel.requests("POST /api/v1/passport/auth/login").at(0).header("Authorization"), "");

    // An empty auth_data is not replaced by the token beside it. The login comes back as a failed
    // result, not as an exception, even though the panel said success.
    panel.script(
        "POST /api/v1/passport/auth/login",
        Script::json({{"status", "success"}, {"data", {{"auth_data", ""}, {"token", "t"}}}}));
    const auto empty = resultOf(auth.login("a@b.c", "12345678"));
    ASSERT_FALSE(empty.isSuccess());
    EXPECT_EQ(empty.error(), (SdkError{BusinessError{"Login response empty", 200,
                                                     BusinessErrorKind::Generic, std::nullopt}}));

    panel.script("POST /api/v1/passport/auth/login",
                 Script::refusal(429, "Too many password errors, try again after 3 minutes"));
    const auto limited = resultOf(auth.login("a@b.c", "12345678"));
    ASSERT_TRUE(limited.error().is<RateLimitError>());
    // The wait is available as a number, so a caller need not search the panel's sentence for the
    // 3.
    EXPECT_EQ(limited.error().as<RateLimitError>().retryAfterMinutes, 3);
}

TEST_F(EndpointGroupsTest, RegistrationSendsTheCodeOnlyWhenGivenAndNeedsAToken)
{
    // An empty code means that none was given, so the key is left out of the body instead of being
    // sent as an empty string.
    EXPECT_TRUE(resultOf(auth.registerAccount("a@b.c", "12345678", "")).isSuccess());
    EXPECT_FALSE(panel.requests("POST /api/v1/passport/auth/register")
                     .at(0)
                     .jsonBody()
                     .contains("email_code"));
    EXPECT_TRUE(resultOf(auth.registerAccount("a@b.c", "12345678", "123456")).isSuccess());
    EXPECT_EQ(panel.requests("POST /api/v1/passport/auth/register").at(1).jsonBody()["email_code"],
              "123456");

    // A token made of spaces counts as missing. The account may exist all the same, so the error
    // says that the result is unconfirmed and suggests signing in to check.
    panel.script("POST /api/v1/passport/auth/register",
                 Script::json({{"status", "success"}, {"data", {{"token", "   "}}}}));
    const auto unconfirmed = resultOf(auth.registerAccount("a@b.c", "12345678", ""));
    EXPECT_EQ(unconfirmed.error(),
              (SdkError{ServerError{"注册结果尚未确认，请尝试登录核对", 200}}));
}

TEST_F(EndpointGroupsTest, SendingACodeMustBeConfirmed)
{
    EXPECT_TRUE(resultOf(auth.sendEmailVerifyCode("a@b.c")).isSuccess());
    // The status says success but data is false. Success of the request alone is not taken as
    // proof that the code was sent.
    panel.script("POST /api/v1/passport/comm/sendEmailVerify",
                 Script::json({{"status", "success"}, {"data", false}}));
    EXPECT_EQ(resultOf(auth.sendEmailVerifyCode("a@b.c")).error().message(),
              "操作结果尚未确认，请先核对结果");
}

TEST_F(EndpointGroupsTest, OrdersArePagedFromTheWholeList)
{
    Json list = Json::array();
    // The statuses run from 0 to 5 and repeat, so the list also contains 5, for which OrderStatus
    // has no value. Such orders must still be read and counted.
    for (int i = 0; i < 25; ++i)
        list.push_back({{"trade_no", "T" + std::to_string(i)},
                        {"status", i % 6},
                        {"surplus_credit", 300},
                        {"created_at", 1700000000}});
    panel.script("GET /api/v1/user/order/fetch",
                 Script::json({{"status", "success"}, {"data", list}}));
    struct Case {
        int page;
        std::size_t items;
        const char* first;
    };
    // The panel sends all 25 orders at once and the pages are cut from them. With 20 per page,
    // page 1 holds T0 to T19, page 2 the 5 from T20 on, and page 3 is empty. The total stays 25
    // even past the end.
    for (const Case& c : {Case{1, 20, "T0"}, Case{2, 5, "T20"}, Case{3, 0, ""}}) {
        SCOPED_TRACE(c.page);
        const auto page = resultOf(orders.getOrders(true, c.page, 20));
        EXPECT_EQ(page.total, 25);
        // Stops here on a wrong size, because the next step reads the first item.
        ASSERT_EQ(page.items.size(), c.items);
        if (c.items > 0) {
            EXPECT_EQ(page.items[0].tradeNo, c.first);
        }
    }
    const auto first = resultOf(orders.getOrders(true, 1, 20)).items[0];
    // The refund comes from surplus_credit and keeps its number: 300 stays 300.0 and is not
    // divided by 100 as plan prices are.
    EXPECT_EQ(first.refundAmount, 300.0);
    EXPECT_EQ(first.toJson()["created_at"], 1700000000);
    EXPECT_EQ(orderStatusOf(5), std::nullopt);
    EXPECT_EQ(orderStatusOf(3), OrderStatus::Completed);
    // The adapter keeps the whole list it fetched, not just the page it returned last.
    ASSERT_TRUE(orders.keptList());
    EXPECT_EQ(orders.keptList()->size(), 25u);
}

TEST_F(EndpointGroupsTest, ATradeNumberTravelsAsOneEncodedQueryValue)
{
    // Without encoding, the & would begin a second parameter. It becomes %26, the = becomes %3D
    // and the space becomes %20, so the panel receives the trade number as a single value.
    resultOf(orders.getOrder("T1&x=1 2"));
    EXPECT_EQ(panel.requests("GET /api/v1/user/order/detail").at(0).query,
              "trade_no=T1%26x%3D1%202");
    resultOf(orders.getOrder("abc123"));
    EXPECT_EQ(panel.requests("GET /api/v1/user/order/detail").at(1).query, "trade_no=abc123");
}

TEST_F(EndpointGroupsTest, CreatesChecksOutAndCancelsAsThePanelConfirms)
{
    EXPECT_EQ(resultOf(orders.createOrder(1, "month_price", std::nullopt)), "2024010112345");
    // The body is compared as text, which fixes the member order too. A missing coupon is sent as
    // an explicit null, unlike the empty email code at registration, which is left out.
    EXPECT_EQ(panel.requests("POST /api/v1/user/order/save").at(0).body,
              R"({"plan_id":1,"period":"month_price","coupon_code":null})");
    // A trade number must be text. The number 5 is not converted, and the call fails although the
    // HTTP status was 200.
    panel.script("POST /api/v1/user/order/save",
                 Script::json({{"status", "success"}, {"data", 5}}));
    EXPECT_EQ(failureOf(orders.createOrder(1, "month_price", "C")),
              "EndpointException: Order creation response missing trade_no (200)");

    struct Case {
        const char* name;
        Json reply;
        CheckoutOutcome expected;
    };
    // The type and its data may stand at the top level or inside an outer data member, and a
    // status beside them must not hide the type. Type 1 gives a redirect, 0 a QR code and -1 a
    // finished payment. Plain text under a success status counts as a QR code. A type 1 whose data
    // is an object fits none of these and becomes a CheckoutFailed that quotes what arrived.
    const Case cases[] = {
        {"redirect", {{"type", 1}, {"data", "https://pay"}}, CheckoutRedirect{"https://pay"}},
        {"qr",
         {{"status", "success"}, {"data", {{"type", 0}, {"data", "qr://x"}}}},
         CheckoutQrCode{"qr://x"}},
        {"qr without type", {{"status", "success"}, {"data", "qr://y"}}, CheckoutQrCode{"qr://y"}},
        {"paid", {{"type", -1}, {"data", true}}, CheckoutPaid{}},
        {"redirect beside a status",
         {{"status", "success"}, {"type", 1}, {"data", "https://pay"}},
         CheckoutRedirect{"https://pay"}},
        {"paid beside a status",
         {{"status", "success"}, {"type", -1}, {"data", true}},
         CheckoutPaid{}},
        {"unknown",
         {{"type", 1}, {"data", {{"a", 1}}}},
         CheckoutFailed{R"(Unknown checkout response: type=1, data={"a":1})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel.script("POST /api/v1/user/order/checkout", Script::json(c.reply));
        const CheckoutOutcome outcome = resultOf(orders.checkout("T1", "3"));
        // The index tells which alternative of the variant came back. For a failure the message is
        // compared as well.
        EXPECT_EQ(outcome.index(), c.expected.index());
        if (const auto* failed = std::get_if<CheckoutFailed>(&outcome)) {
            EXPECT_EQ(failed->message, std::get<CheckoutFailed>(c.expected).message);
        }
    }

    EXPECT_TRUE(resultOf(orders.cancelOrder("T1")));
    // A false in data means that the cancellation is not confirmed, which is an error and not a
    // plain false result. A real refusal, as in the next step, keeps the panel's own message and
    // status.
    panel.script("POST /api/v1/user/order/cancel",
                 Script::json({{"status", "success"}, {"data", false}}));
    EXPECT_EQ(failureOf(orders.cancelOrder("T1")),
              "EndpointException: Order cancellation response is not confirmed (200)");
    panel.script("POST /api/v1/user/order/cancel",
                 Script::refusal(400, "You can only cancel pending orders"));
    EXPECT_EQ(failureOf(orders.cancelOrder("T1")),
              "ApiException: You can only cancel pending orders (400)");
}

TEST_F(EndpointGroupsTest, ARefusedCouponIsNoneButOtherFailuresPassThrough)
{
    EXPECT_EQ(resultOf(orders.checkCoupon("WELCOME", 1, PlanPeriod::Monthly))->code, "WELCOME");
    // A 400 here means that the coupon cannot be used, which is a normal outcome and gives no
    // value. A 401 concerns the session, so it must reach the caller and not look like a bad
    // coupon.
    panel.script("POST /api/v1/user/coupon/check", Script::refusal(400, "Invalid coupon"));
    EXPECT_EQ(resultOf(orders.checkCoupon("BAD", 1, PlanPeriod::Monthly)), std::nullopt);
    panel.script("POST /api/v1/user/coupon/check", Script::refusal(401, "Unauthenticated."));
    EXPECT_THROW(resultOf(orders.checkCoupon("BAD", 1, PlanPeriod::Monthly)), AuthException);
}

TEST_F(EndpointGroupsTest, InviteCodeGenerationIsSingleFlight)
{
    // Both tasks are started before either is awaited, so the second call arrives while the first
    // is under way. They share one save and one fetch and receive the same code. Without sharing,
    // two codes would be created.
    auto first = testing::start(invite.generateInviteCode());
    auto second = testing::start(invite.generateInviteCode());
    ASSERT_TRUE(testing::waitUntil([&] { return first->done && second->done; }));
    EXPECT_EQ(first->get(), "INVITE1");
    EXPECT_EQ(second->get(), "INVITE1");
    EXPECT_EQ(panel.hits("GET /api/v1/user/invite/save"), 1);
    EXPECT_EQ(panel.hits("GET /api/v1/user/invite/fetch"), 1);
}

TEST_F(EndpointGroupsTest, AnInviteSaveThatMayHaveHappenedIsNeverRepeated)
{
    // The connection drops after the panel has counted the request, so the code may exist already.
    // The save is a GET, but it changes state and must not be repeated like a read.
    panel.queue("GET /api/v1/user/invite/save", Script::dropped());
    EXPECT_THROW(resultOf(invite.generateInviteCode()), NetworkException);
    EXPECT_EQ(resultOf(invite.generateInviteCode()), "INVITE1");
    // The second call found INVITE1 without another save: the count is still 1.
    EXPECT_EQ(panel.hits("GET /api/v1/user/invite/save"), 1);

    // A refusal is a clear answer that nothing was created, so the next call may save again. The
    // count goes from 1 to 2 with the refusal and to 3 with the new attempt.
    panel.queue("GET /api/v1/user/invite/save", Script::refusal(400, "已达上限"));
    EXPECT_THROW(resultOf(invite.generateInviteCode()), ApiException);
    resultOf(invite.generateInviteCode());
    EXPECT_EQ(panel.hits("GET /api/v1/user/invite/save"), 3);

    // The save succeeds and the lookup after it is refused. The error must say that the code was
    // submitted, or the caller would take the 403 for a failed save and create another one.
    panel.script("GET /api/v1/user/invite/fetch", Script::refusal(403, "forbidden"));
    EXPECT_EQ(failureOf(invite.generateInviteCode()),
              "EndpointException: 邀请码已提交，查询结果尚未确认 (200)");
}

TEST_F(EndpointGroupsTest, ReadsTheAccountTheSubscriptionAndTheInviteFigures)
{
    const UserModel user = resultOf(XBoardUserAdapter(http).getUserInfo());
    EXPECT_EQ(user.balance, 250);
    EXPECT_TRUE(user.remindExpire);
    EXPECT_EQ(user.avatarUrl, "");
    XBoardSubscriptionAdapter subscription(http);
    EXPECT_EQ(resultOf(subscription.getSubscribeUrl()),
              "https://sub.example.com/api/v1/client/subscribe?token=sub-token");
    EXPECT_EQ(resultOf(subscription.getSubscription()).plan->name, "基础套餐");

    const InviteInfoModel info = resultOf(invite.getInviteInfo());
    // Commission amounts are compared as whole numbers, in the unit in which the panel sends them.
    EXPECT_EQ(info.totalCommission(), 1200);
    EXPECT_EQ(info.commissionRatePercent(), 10);
    EXPECT_EQ(resultOf(invite.getCommissionDetails()).at(0).getAmount, 150);
    EXPECT_EQ(resultOf(invite.getWithdrawMethods()), (std::vector<std::string>{"alipay", "usdt"}));
    // The amount is passed as a double but must leave as the integer 250, not as 250.0. Fractions
    // were refused in the argument test above.
    EXPECT_TRUE(resultOf(invite.transferCommission(250.0)));
    EXPECT_EQ(panel.requests("POST /api/v1/user/transfer").at(0).body,
              R"({"transfer_amount":250})");
    // The account comes first in the call and the method first in the body. Both are strings, so
    // swapped arguments would compile, and this comparison would catch them.
    EXPECT_TRUE(resultOf(invite.withdrawCommission("me@alipay", "alipay")));
    EXPECT_EQ(panel.requests("POST /api/v1/user/ticket/withdraw").at(0).body,
              R"({"withdraw_method":"alipay","withdraw_account":"me@alipay"})");

    // The balance arrives as text where a number is expected, and it is not converted.
    panel.script("GET /api/v1/user/info",
                 Script::json({{"status", "success"},
                               {"data", {{"email", "a"}, {"balance", "9"}, {"uuid", "u"}}}}));
    const std::string typeError = failureOf(XBoardUserAdapter(http).getUserInfo());
    // rfind with position 0 tests for a prefix. The message must name the field balance, but it
    // must not repeat the received value "9", since account data could reach a log that way.
    EXPECT_EQ(typeError.rfind("ApiException: 获取用户信息失败: ", 0), 0u) << typeError;
    EXPECT_NE(typeError.find("balance"), std::string::npos);
    EXPECT_EQ(typeError.find("\"9\""), std::string::npos);
}

TEST_F(EndpointGroupsTest, ReadsPlansAndPaymentMethodsWithTheirConversions)
{
    const auto plans = resultOf(XBoardPlanAdapter(http).getPlans());
    ASSERT_EQ(plans.size(), 2u);
    // The second plan has no group. That stays visible as an empty optional, as null in JSON and
    // as "null" in the text form, and does not turn into group 0.
    EXPECT_EQ(plans[0].groupId, 1);
    EXPECT_EQ(plans[1].groupId, std::nullopt);
    EXPECT_EQ(plans[1].toJson()["group_id"], nullptr);
    EXPECT_NE(plans[1].text().find("groupId: null"), std::string::npos);
    // Prices are sent in cents and held in whole currency units: 1500 becomes 15.0, and toJson
    // writes 1500 again.
    EXPECT_EQ(plans[0].priceFor(PlanPeriod::Monthly), 15.0);
    EXPECT_EQ(plans[0].priceFor(PlanPeriod::ResetTraffic), 5.0);
    EXPECT_EQ(plans[0].toJson()["month_price"], 1500);
    EXPECT_EQ(planPeriodFromKey("month_price"), PlanPeriod::Monthly);
    // Keys are matched with their exact case, so a capital M is enough to make the key unknown.
    EXPECT_EQ(planPeriodFromKey("Month_price"), std::nullopt);

    const auto methods = resultOf(XBoardPaymentAdapter(http).getPaymentMethods());
    ASSERT_EQ(methods.size(), 1u);
    // The id is text, the form in which checkout takes its method argument.
    EXPECT_EQ(methods[0].id, "3");
    EXPECT_EQ(methods[0].paymentMethod, "3");
    EXPECT_EQ(methods[0].handlingFeePercent, 1.5);

    // A plan with just an id, a name and transfer_enable cannot be read. The call then fails with
    // the adapter's own prefix and does not return a shorter list.
    panel.script("GET /api/v1/user/plan/fetch",
                 Script::json({{"status", "success"},
                               {"data", {{{"id", 1}, {"name", "x"}, {"transfer_enable", 1}}}}}));
    EXPECT_EQ(
        failureOf(XBoardPlanAdapter(http).getPlans()).rfind("ApiException: 获取套餐列表失败: ", 0),
        0u);
}

TEST_F(EndpointGroupsTest, ReadsTheContentGroups)
{
    EXPECT_EQ(resultOf(XBoardNoticeAdapter(http).getNotices()).at(0).title, "公告");
    struct NoticeShape {
        const char* name;
        Json reply;
        std::string outcome;
    };
    // The list may sit directly in data or one level deeper, and null counts as an empty answer.
    // When the inner data is not a list, the error describes the outer one: for
    // {"data":{"data":5}} it reports an object where a list was expected, not a number.
    const NoticeShape shapes[] = {
        {"list and total", {{"data", Json::array()}, {"total", 0}}, "no failure"},
        {"nested list", {{"status", "success"}, {"data", {{"data", Json::array()}}}}, "no failure"},
        {"null", {{"status", "success"}, {"data", nullptr}}, "no failure"},
        {"nested number",
         {{"data", {{"data", 5}}}},
         "ApiException: 获取公告列表失败: type error at \"data\": expected list, got object"},
        {"text",
         {{"status", "success"}, {"data", "none"}},
         "ApiException: 获取公告列表失败: type error at \"data\": expected list, got string"},
    };
    for (const NoticeShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        panel.script("GET /api/v1/user/notice/fetch", Script::json(shape.reply));
        EXPECT_EQ(failureOf(XBoardNoticeAdapter(http).getNotices()), shape.outcome);
    }
    EXPECT_EQ(resultOf(XBoardKnowledgeAdapter(http).getKnowledge(4)).body, "<p>步骤</p>");
    // The language is added by the adapter; the caller gave just the id 4.
    EXPECT_EQ(panel.requests("GET /api/v1/user/knowledge/fetch").at(0).query,
              "id=4&language=zh-CN");
    EXPECT_EQ(resultOf(XBoardKnowledgeListAdapter(http).getKnowledgeList()).size(), 1u);
    EXPECT_TRUE(resultOf(XBoardShareLinkAdapter(http).getShareLink()).enabled);
    const ConfigModel config = resultOf(XBoardConfigAdapter(http).getConfig());
    // The suffixes come back as a list of separate domains, ready for comparing with an address.
    EXPECT_EQ(config.emailWhitelistSuffix, (std::vector<std::string>{"gmail.com", "qq.com"}));
    EXPECT_TRUE(config.isEmailVerify);
    // The version passed in is 42 and the panel offers 43. ASSERT_TRUE guards the optional, which
    // is dereferenced right after it.
    const auto update = resultOf(XBoardAppVersionAdapter(http).checkVersion("x64", 42, "windows"));
    ASSERT_TRUE(update);
    EXPECT_EQ(update->versionCode, 43);
    // The query has its own order, platform before abi, while the call takes the abi first. Both
    // are strings, so the names in the query are what shows a mix-up.
    EXPECT_EQ(panel.requests("GET /api/v1/guest/app/version").at(0).query,
              "platform=windows&abi=x64&current=42");

    // Entries are grouped under a category name. One with id 0 makes the whole directory fail and
    // is not silently left out.
    panel.script(
        "GET /api/v1/user/knowledge/list",
        Script::json(
            {{"status", "success"},
             {"data",
              {{"Windows",
                {{{"id", 0}, {"category", "Windows"}, {"title", "t"}, {"updated_at", 1}}}}}}}));
    EXPECT_EQ(failureOf(XBoardKnowledgeListAdapter(http).getKnowledgeList()),
              "ApiException: 轻量知识库目录条目格式无效");
    // 43.5 is a number but not a whole one. It is refused and not cut down to 43, which would
    // otherwise look like a valid update.
    panel.script("GET /api/v1/guest/app/version",
                 Script::json({{"status", "success"}, {"data", {{"version_code", 43.5}}}}));
    EXPECT_EQ(failureOf(XBoardAppVersionAdapter(http).checkVersion("x64", 42, "windows")),
              "ApiException: 版本响应缺少有效的version_code");
}

TEST(ContentModels, ReadFlagsSuffixesAndDownloadAddresses)
{
    // A flag may be sent as text or as a number. "1" and "TRUE" turn it on, so letter case does
    // not matter, while "yes" and 2 leave it off.
    const ConfigData config = ConfigData::fromJson(Json{{"is_email_verify", "1"},
                                                        {"is_invite_force", "TRUE"},
                                                        {"is_captcha", "yes"},
                                                        {"is_recaptcha", 2},
                                                        {"email_whitelist_suffix", 0}});
    EXPECT_TRUE(config.isEmailVerify);
    EXPECT_TRUE(config.isInviteForce);
    EXPECT_FALSE(config.isCaptcha);
    EXPECT_FALSE(config.isRecaptcha);
    // The threshold was not in the input, so this is its default.
    EXPECT_EQ(config.recaptchaV3ScoreThreshold, 0.5);
    // The suffix setting is a plain 0 here and not a list. It is written back as it came and does
    // not become an empty list.
    EXPECT_EQ(config.toJson()["email_whitelist_suffix"], 0);

    struct Threshold {
        const char* name;
        Json value;
        double expected;
    };
    // Text is trimmed and read as a number, so " 0.9 " gives 0.9. Text that is empty, is no
    // number, or is too large for a double, as 1e999 is, falls back to 0.5.
    const Threshold thresholds[] = {
        {"number", 0.3, 0.3},
        {"null", nullptr, 0.5},
        {"text", "0.7", 0.7},
        {"padded text", " 0.9 ", 0.9},
        {"word", "high", 0.5},
        {"empty text", "", 0.5},
        {"infinite text", "1e999", 0.5},
    };
    for (const Threshold& t : thresholds) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(ConfigData::fromJson(Json{{"recaptcha_v3_score_threshold", t.value}})
                      .recaptchaV3ScoreThreshold,
                  t.expected);
    }
    // The fallback is meant for null and unusable text. A boolean is the wrong type altogether and
    // raises an error.
    EXPECT_THROW((void)ConfigData::fromJson(Json{{"recaptcha_v3_score_threshold", true}}),
                 JsonTypeError);

    // A panel that decodes every stored setting sends a description saved as "2024" as 2024.
    const ConfigData typed = ConfigData::fromJson(Json{{"app_description", 2024},
                                                       {"app_url", 1.5},
                                                       {"tos_url", true},
                                                       {"captcha_type", false},
                                                       {"recaptcha_site_key", 12},
                                                       {"recaptcha_v3_site_key", 34},
                                                       {"turnstile_site_key", 56},
                                                       {"logo", 7},
                                                       {"is_invite_force", 1},
                                                       {"email_whitelist_suffix", {"gmail.com"}}});
    // Numbers and booleans become the text they would have in JSON, so one oddly typed setting
    // does not make the whole configuration unreadable. False turns into "false" and not into an
    // empty string. A list has no such text form and still throws, as the check further down
    // shows.
    EXPECT_EQ(typed.appDescription, "2024");
    EXPECT_EQ(typed.appUrl, "1.5");
    EXPECT_EQ(typed.tosUrl, "true");
    EXPECT_EQ(typed.captchaType, "false");
    EXPECT_EQ(typed.recaptchaSiteKey, "12");
    EXPECT_EQ(typed.recaptchaV3SiteKey, "34");
    EXPECT_EQ(typed.turnstileSiteKey, "56");
    EXPECT_EQ(typed.logo, "7");
    EXPECT_TRUE(typed.isInviteForce);
    EXPECT_EQ(typed.emailWhitelistSuffix, (std::vector<std::string>{"gmail.com"}));
    EXPECT_THROW((void)ConfigData::fromJson(Json{{"app_description", Json::array()}}),
                 JsonTypeError);

    AppUpdateModel update;
    update.region = "cn";
    update.downloads = {{"https://o.example/a", "overseas"},
                        {" https://c1.example/a ", "cn"},
                        {"ftp://c.example/a", "cn"},
                        {"https://c2.example/a", "cn"},
                        {"https:///nohost", "cn"}};
    // Addresses for the model's own region come first, in their given order, and the others
    // follow. Spaces are trimmed, and entries with another scheme or without a host are dropped.
    // Of the five downloads, the ftp one and the one without a host go, c1 and c2 lead, and o
    // comes last although it was listed first.
    EXPECT_EQ(update.downloadUrls(),
              (std::vector<std::string>{"https://c1.example/a", "https://c2.example/a",
                                        "https://o.example/a"}));
}

TEST(PlanModels, PricesReadInCentsAndWriteBack)
{
    // A price may be a number or padded text, and text that is no number gives no price instead of
    // an error.
    const Plan plan = Plan::fromJson(Json{{"id", 1},
                                          {"group_id", 2},
                                          {"transfer_enable", 10},
                                          {"name", "p"},
                                          {"month_price", 1999},
                                          {"year_price", " 1500 "},
                                          {"quarter_price", "abc"},
                                          {"show", "1"},
                                          {"sell", nullptr}});
    EXPECT_EQ(plan.monthPrice, 19.99);
    EXPECT_EQ(plan.yearPrice, 15.0);
    EXPECT_EQ(plan.quarterPrice, std::nullopt);
    // The text "1" does not switch a plan flag on, although it does so for the configuration flags
    // above. A null sell counts as on, while the absent renew counts as off, so the defaults
    // differ from field to field.
    EXPECT_FALSE(plan.show);
    EXPECT_TRUE(plan.sell);
    EXPECT_FALSE(plan.renew);
    // 19.99 has no exact double, and 19.99 * 100 comes out slightly below 1999. Writing back must
    // round, since cutting off the fraction would give 1998 and lose a cent.
    EXPECT_EQ(plan.toJson()["month_price"], 1999);
}

} // namespace
} // namespace xboard
