#include "xboard_sdk/api/models/content_models.h"
#include "xboard_sdk/api/models/coupon_data.h"
#include "xboard_sdk/api/models/invite_models.h"
#include "xboard_sdk/api/models/order_model.h"
#include "xboard_sdk/api/models/payment_method_model.h"
#include "xboard_sdk/api/models/plan_model.h"
#include "xboard_sdk/api/models/subscription_info.h"
#include "xboard_sdk/api/models/user_info.h"
#include "xboard_sdk/core/http/http_config.h"
#include "xboard_sdk/core/models/model_hash.h"
#include "xboard_sdk/panels/xboard/models/auth_models.h"
#include "xboard_sdk/panels/xboard/models/payment_method_info.h"

#include <gtest/gtest.h>

namespace xboard {
namespace {

const QDateTime kEpoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);

TEST(ModelText, NamesTheTypeAndListsEveryFieldInDeclarationOrder)
{
    OrderModel order;
    order.tradeNo = "T1";
    order.totalAmount = 1200;
    order.status = 3;
    order.createdAt = kEpoch;
    order.orderPlan = OrderPlanModel{{7, "Pro", 9.5, std::nullopt}};
    OrderResponse response;
    response.data = {Order{}};
    response.total = 1;
    PlanModel plan;
    plan.id = 2;
    plan.tags = std::vector<std::string>{"a", "b"};
    plan.capacityLimit = Json{{"x", 1}};
    plan.monthPrice = 10;

    PaymentMethodInfo paymentInfo;
    paymentInfo.id = "1";
    paymentInfo.name = "Card";
    paymentInfo.feePercent = 2.5;
    PaymentMethodModel paymentModel;
    paymentModel.id = paymentModel.paymentMethod = "1";
    paymentModel.name = "Card";
    TransferResult transfer;
    transfer.success = true;
    WithdrawResult withdraw;
    withdraw.message = "no";
    SubscriptionPlanModel planDetails;
    planDetails.name = "Pro";
    planDetails.id = 1;

    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"order model with nested plan", order.text(),
         "OrderModel(planId: null, tradeNo: T1, totalAmount: 1200.0, balanceAmount: null, "
         "surplusAmount: null, discountAmount: null, refundAmount: null, handlingAmount: null, "
         "period: null, status: 3, createdAt: 1970-01-01T00:00:00.000Z, orderPlan: "
         "OrderPlanModel(id: 7, name: Pro, onetimePrice: 9.5, content: null))"},
        {"order list", response.text(),
         "OrderResponse(data: [Order(planId: null, tradeNo: null, totalAmount: null, "
         "balanceAmount: null, surplusAmount: null, discountAmount: null, refundAmount: null, "
         "handlingAmount: null, period: null, status: null, createdAt: null, orderPlan: null)], "
         "total: 1)"},
        {"plan model", plan.text(),
         "PlanModel(id: 2, groupId: null, transferEnable: 0.0, name: , tags: [a, b], speedLimit: "
         "null, show: false, content: null, onetimePrice: null, monthPrice: 10.0, quarterPrice: "
         "null, halfYearPrice: null, yearPrice: null, twoYearPrice: null, threeYearPrice: null, "
         "resetPrice: null, capacityLimit: {\"x\":1}, deviceLimit: null, sell: true, renew: "
         "false, resetTrafficMethod: null, sort: null, createdAt: null, updatedAt: null)"},
        {"wire plan", Plan{}.text().substr(0, 20), "Plan(id: 0, groupId:"},
        {"create order", CreateOrderRequest{3, "month_price", std::nullopt}.text(),
         "CreateOrderRequest(planId: 3, period: month_price, couponCode: null)"},
        {"submit order", SubmitOrderRequest{"T9", "2"}.text(),
         "SubmitOrderRequest(tradeNo: T9, method: 2)"},
        {"payment method", paymentInfo.text(),
         "PaymentMethodInfo(id: 1, name: Card, feePercent: 2.5, icon: null, isAvailable: true, "
         "config: null, description: null, minAmount: 0.0, maxAmount: 0.0)"},
        {"payment model", paymentModel.text().substr(0, 53),
         "PaymentMethodModel(id: 1, name: Card, paymentMethod: "},
        {"coupon", CouponModel{}.text().substr(0, 22), "CouponModel(id: null, "},
        {"verification", VerificationCodeResponse{true, "sent"}.text(),
         "VerificationCodeResponse(success: true, message: sent)"},
        {"invite info",
         InviteInfoModel{{{InviteCodeModel{{1, "abc", 0, false, kEpoch, kEpoch}}}, {5, 6}}}.text(),
         "InviteInfoModel(codes: [InviteCodeModel(userId: 1, code: abc, pv: 0, status: false, "
         "createdAt: 1970-01-01T00:00:00.000Z, updatedAt: 1970-01-01T00:00:00.000Z)], stat: [5, "
         "6])"},
        {"commission", CommissionDetailModel{{1, 100, "T", 10, kEpoch}}.text(),
         "CommissionDetailModel(id: 1, orderAmount: 100, tradeNo: T, getAmount: 10, createdAt: "
         "1970-01-01T00:00:00.000Z)"},
        {"system config", SystemConfig{{"alipay"}, true, "CNY", "¥"}.text(),
         "SystemConfig(withdrawMethods: [alipay], withdrawEnabled: true, currency: CNY, "
         "currencySymbol: ¥)"},
        {"transfer", transfer.text(),
         "TransferResult(success: true, message: null, updatedUserInfo: null)"},
        {"withdraw", withdraw.text(),
         "WithdrawResult(success: false, message: no, withdrawId: null)"},
        {"notice",
         NoticeModel{{1, "t", "c", true, std::nullopt, std::vector<std::string>{}}}.text(),
         "NoticeModel(id: 1, title: t, content: c, show: true, imgUrl: null, tags: [], createdAt: "
         "0, updatedAt: 0)"},
        {"config", ConfigModel{}.text().substr(0, 30), "ConfigModel(tosUrl: null, isEm"},
        {"plan details", planDetails.text(),
         "SubscriptionPlanModel(name: Pro, id: 1, price: null, description: null, "
         "transferEnable: null, speedLimit: null)"},
        {"user", UserModel{}.text().substr(0, 38), "UserModel(email: , transferEnable: 0.0"},
        {"plan period", toText(PlanPeriod::HalfYearly), "PlanPeriod.halfYearly"},
        {"last plan period", toText(PlanPeriod::ResetTraffic), "PlanPeriod.resetTraffic"},
        {"order status", toText(OrderStatus::Discounted), "OrderStatus.discounted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(ModelText, NeverShowsTokensSubscribeAddressesOrNodeCredentials)
{
    const std::string token = "tok-5f1c";
    const std::string uuid = "3b2e-node-id";
    LoginData login;
    login.token = token;
    login.authData = "Bearer " + token;
    SubscriptionModel subscription;
    subscription.subscribeUrl = "https://sub.example/api/v1/client/subscribe?token=" + token;
    subscription.token = token;
    subscription.uuid = uuid;
    subscription.email = "a@b.c";
    UserModel user;
    user.uuid = uuid;
    SubscriptionInfo info;
    info.token = token;

    for (const std::string& text : {login.text(), subscription.text(), user.text(), info.text()}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find(token), std::string::npos);
        EXPECT_EQ(text.find(uuid), std::string::npos);
    }
    EXPECT_EQ(login.text(), "LoginData(token: ***, authData: ***, user: null)");

    HttpConfig config;
    config.userAgent = "UA";
    config.proxyUrl = "http://me:" + token + "@127.0.0.1:7890";
    EXPECT_EQ(config.text(), "HttpConfig(userAgent: UA, obfuscationPrefix: null, "
                             "enableCertificatePinning: false, ignoreCertificateHostname: false, "
                             "allowBadCertificate: false, proxyUrl: http://me:***@127.0.0.1:7890)");
    config.proxyUrl = "socks5://127.0.0.1:1080";
    EXPECT_NE(config.text().find("proxyUrl: socks5://127.0.0.1:1080)"), std::string::npos);
    EXPECT_NE(subscription.text().find("email: a@b.c"), std::string::npos);
    EXPECT_EQ(subscription.text().rfind("SubscriptionModel(subscribeUrl: ***, plan: null, "
                                        "token: ***,",
                                        0),
              0u);
}

template <typename Model, typename Change>
void expectHashFollowsEquality(const char* name, const Model& base, Change change)
{
    SCOPED_TRACE(name);
    const Model copy = base;
    EXPECT_EQ(copy.hash(), base.hash());
    Model changed = base;
    change(changed);
    ASSERT_NE(changed, base);
    EXPECT_NE(changed.hash(), base.hash());
}

TEST(ModelHash, CoversEveryFieldThatEqualityCompares)
{
    PlanModel plan;
    plan.tags = std::vector<std::string>{"a"};
    expectHashFollowsEquality("plan tags", plan, [](PlanModel& p) { p.tags->push_back("b"); });
    expectHashFollowsEquality("plan last field", plan, [](PlanModel& p) { p.updatedAt = 1; });
    expectHashFollowsEquality("order nested plan", OrderModel{},
                              [](OrderModel& o) { o.orderPlan = OrderPlanModel{}; });
    expectHashFollowsEquality("order list", OrderResponse{},
                              [](OrderResponse& r) { r.data.push_back(Order{}); });
    expectHashFollowsEquality("coupon period", CouponData{},
                              [](CouponData& c) { c.limitPeriod = Json::array({"month_price"}); });
    expectHashFollowsEquality("login user", LoginData{}, [](LoginData& l) {
        l.user = Json{{"id", 1}};
    });
    expectHashFollowsEquality("subscription reset day", SubscriptionModel{},
                              [](SubscriptionModel& s) { s.resetDay = 1; });
    expectHashFollowsEquality("invite stat", InviteInfo{}, [](InviteInfo& i) { i.stat = {0}; });
    expectHashFollowsEquality("config threshold", ConfigData{},
                              [](ConfigData& c) { c.recaptchaV3ScoreThreshold = 0.7; });
    expectHashFollowsEquality("payment config", PaymentMethodModel{},
                              [](PaymentMethodModel& p) { p.config = Json::object(); });
    expectHashFollowsEquality("commission date", CommissionDetail{},
                              [](CommissionDetail& c) { c.createdAt = kEpoch; });
    expectHashFollowsEquality("user balance", UserInfo{}, [](UserInfo& u) { u.balance = 1; });
    expectHashFollowsEquality("notice tags", Notice{},
                              [](Notice& n) { n.tags = std::vector<std::string>{}; });
    expectHashFollowsEquality("withdraw message", WithdrawResult{},
                              [](WithdrawResult& w) { w.message = ""; });
}

TEST(ModelHash, EqualValuesOfDifferentSpellingHashAlike)
{
    PaymentMethodInfo zero;
    PaymentMethodInfo negativeZero;
    negativeZero.feePercent = -0.0;
    ASSERT_EQ(zero, negativeZero);
    EXPECT_EQ(zero.hash(), negativeZero.hash());

    PlanModel whole;
    whole.capacityLimit = Json{{"limit", 1}};
    PlanModel real;
    real.capacityLimit = Json{{"limit", 1.0}};
    ASSERT_EQ(whole, real);
    EXPECT_EQ(whole.hash(), real.hash());

    const QDateTime utc = QDateTime::fromSecsSinceEpoch(60, Qt::UTC);
    const QDateTime offset = QDateTime::fromSecsSinceEpoch(60, Qt::OffsetFromUTC, 3600);
    CommissionDetail first;
    first.createdAt = utc;
    CommissionDetail second;
    second.createdAt = offset;
    ASSERT_EQ(first, second);
    EXPECT_EQ(first.hash(), second.hash());
}

} // namespace
} // namespace xboard
