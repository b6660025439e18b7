/*
 * Checks that classifyExpectedRejection names a category for a failed reply when its body, method,
 * path and status together fit a known refusal, and gives no value otherwise. Many cases come in
 * pairs: one that is accepted, then nearly the same reply with one change that must turn it down.
 * The last test covers matchesRejectionMessage, which compares one message with a list of known
 * texts.
 */
#include "xboard_sdk/core/models/expected_rejection.h"

#include <gtest/gtest.h>

namespace xboard {
namespace {

TEST(ExpectedRejection, ClassifiesOnlyThePanelsOrdinaryRefusals)
{
    struct Case {
        const char* name;
        const char* body;
        const char* method;
        const char* path;
        int status;
        // Holds the category name, or std::nullopt when the reply must not pass as an ordinary
        // refusal.
        std::optional<std::string> expected;
    };
    // A known message is not enough. An added data, error or trace member, or a server code, loses
    // the category, even when data is just an empty object. The route counts too:
    // "Unauthenticated." with 401 is authentication on /user/info but nothing on
    // /guest/comm/config. A number in a message is bounded: the coupon text matches with 3 but not
    // with the seven digits of 1234567.
    const Case cases[] = {
        {"wrong password in chinese", R"({"status":"fail","message":"邮箱或密码错误"})", "POST",
         "/api/v1/passport/auth/login", 400, "business_rule"},
        {"same with data", R"({"status":"fail","message":"邮箱或密码错误","data":{}})", "POST",
         "/api/v1/passport/auth/login", 400, std::nullopt},
        {"same with error", R"({"status":"fail","message":"邮箱或密码错误","error":"x"})", "POST",
         "/api/v1/passport/auth/login", 400, std::nullopt},
        {"coupon limit placeholder", R"({"status":"fail","message":"该优惠券每人只能用 3 次"})",
         "POST", "/api/v1/user/coupon/check", 400, "business_rule"},
        {"coupon limit seven digits",
         R"({"status":"fail","message":"该优惠券每人只能用 1234567 次"})", "POST",
         "/api/v1/user/coupon/check", 400, std::nullopt},
        {"too many requests on register", R"({"message":"Too Many Requests"})", "POST",
         "/api/v1/passport/auth/register", 429, "rate_limit"},
        {"too many requests elsewhere", R"({"message":"Too Many Requests"})", "GET",
         "/api/v1/user/info", 429, std::nullopt},
        {"password minutes", R"({"message":"密码错误次数过多，请 15 分钟后再试","success":false})",
         "POST", "/api/v1/passport/auth/login", 429, "rate_limit"},
        {"unauthenticated on user route", R"({"message":"Unauthenticated."})", "GET",
         "/api/v1/user/info", 401, "authentication"},
        {"unauthenticated on guest route", R"({"message":"Unauthenticated."})", "GET",
         "/api/v1/guest/comm/config", 401, std::nullopt},
        {"validation", R"({"message":"bad","errors":{"email":["invalid"]}})", "POST",
         "/api/v1/passport/auth/register", 422, "validation"},
        {"validation with empty list", R"({"message":"bad","errors":{"email":[]}})", "POST",
         "/api/v1/passport/auth/register", 422, std::nullopt},
        {"server code as text", R"({"status":"fail","message":"邮箱或密码错误","code":"500"})",
         "POST", "/api/v1/passport/auth/login", 400, std::nullopt},
        {"server code large", R"({"status":"fail","message":"邮箱或密码错误","code":500123})",
         "POST", "/api/v1/passport/auth/login", 400, std::nullopt},
        {"debug dump", R"({"status":"fail","message":"邮箱或密码错误","trace":[]})", "POST",
         "/api/v1/passport/auth/login", 400, std::nullopt},
        {"query ignored", R"({"status":"fail","message":"订单不存在"})", "GET",
         "/api/v1/user/order/detail?trade_no=1", 400, "business_rule"},
        {"success true is no refusal", R"({"success":true,"message":"Order does not exist"})",
         "GET", "/api/v1/user/order/detail", 400, std::nullopt},
        {"not an object", R"(["x"])", "GET", "/api/v1/user/order/detail", 400, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(classifyExpectedRejection(Json::parse(c.body), c.method, c.path, c.status),
                  c.expected);
    }
}

TEST(ExpectedRejection, MatchesEveryLanguageOfATextAndPlaceholdersAsDigits)
{
    // The list holds just the English text, yet the Chinese and Russian messages below match it,
    // so the caller need not list translations. The :minute placeholder accepts digits: 5 and 10
    // fit, x does not. Spaces around the message are ignored.
    const std::vector<std::string> texts{
        "Register frequently, please try again after :minute minute"};
    EXPECT_TRUE(matchesRejectionMessage("  注册频繁，请等待 5 分钟后再次尝试 ", texts));
    EXPECT_TRUE(
        matchesRejectionMessage("Регистрация слишком частая, попробуйте через 10 минуту", texts));
    EXPECT_FALSE(matchesRejectionMessage("注册频繁，请等待 x 分钟后再次尝试", texts));
    EXPECT_TRUE(matchesRejectionMessage("Too Many Attempts.", {"Too Many Attempts."}));
}

} // namespace
} // namespace xboard
