#include "app/xboard/l10n/xb_business_messages.h"
#include "app/xboard/models/xb_domain_error.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using xboard::BusinessErrorKind;
using xboard::NetworkErrorKind;

const char kHtmlPage[] = "  <!DOCTYPE HTML><html><body>502 Bad Gateway</body></html>";
const char kUnavailable[] = "服务暂时不可用，请稍后重试。如问题持续，请向客服反馈此问题。";

TEST(XbDomainError, UserMessageFollowsTheCaseAndItsMessage)
{
    struct Case {
        const char* name;
        XbDomainError error;
        std::string expected;
    };
    const Case cases[] = {
        {"html on server", XbServer{kHtmlPage}, kUnavailable},
        {"html tag on unexpected", XbUnexpected{"<html lang=en>", "getPlans"}, kUnavailable},
        {"html on rate limit", XbRateLimit{kHtmlPage, std::nullopt}, "请求过于频繁，请稍后重试"},
        {"html on unauthorized", XbUnauthorized{kHtmlPage}, "登录已过期，请重新登录"},
        {"html-like word is not a page", XbServer{"<htmlx>"}, "<htmlx>"},
        {"rate limit minutes", XbRateLimit{"", 5}, "请求过于频繁，请 5 分钟后重试"},
        {"table wins",
         XbBusiness{"Insufficient balance", BusinessErrorKind::InsufficientBalance, {}},
         "余额不足"},
        {"given data invalid",
         XbBusiness{"The Given Data Was Invalid.", BusinessErrorKind::Generic, {}}, "请检查输入项"},
        {"unknown sentence passes",
         XbBusiness{"The coupon has expired", BusinessErrorKind::Generic, {}},
         "The coupon has expired"},
        {"blank generic", XbBusiness{"  ", BusinessErrorKind::Generic, {}}, "操作失败，请稍后重试"},
        {"validation text", XbBusiness{"validation error", BusinessErrorKind::ValidationFailed, {}},
         "请检查输入项"},
        {"password length before confirm",
         XbBusiness{
             "The password confirmation needs at least 8 chars", BusinessErrorKind::Generic, {}},
         "密码至少需要 8 位"},
        {"confirm", XbServer{"Password confirmation does not match"}, "两次输入的密码不一致"},
        {"wrong password", XbServer{"Wrong password"}, "邮箱或密码错误"},
        {"email format", XbServer{"The email must be a valid email address."}, "邮箱格式不正确"},
        {"email taken", XbServer{"Email has already been taken"}, "邮箱已被使用，请直接登录"},
        {"email required", XbServer{"email is required"}, "请填写邮箱"},
        {"code expired", XbServer{"Verification expired"}, "验证码错误或已过期"},
        {"code required", XbServer{"code is required"}, "请输入验证码"},
        {"blank server", XbServer{""}, "服务异常，请稍后重试"},
        {"security", XbSecurity{"handshake"}, "安全连接失败"},
        {"network whatever", XbNetwork{"Connection refused", NetworkErrorKind::ConnectionFailed},
         "网络异常，请检查网络后重试"},
        {"stale session", staleSessionError(), "网络异常，请检查网络后重试"},
        {"unconfirmed shows itself", XbUnconfirmed{" 请核对 ", "checkout"}, "请核对"},
        {"unauthorized", XbUnauthorized{"x"}, "登录已过期，请重新登录"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.error.userMessage(), c.expected);
    }
    EXPECT_EQ(
        XbDomainError(XbUnexpected{" ", "withdrawCommission"}).userMessage("提现失败，请重试"),
        "提现失败，请重试");
}

TEST(XbDomainError, LibraryFailuresMapCaseForCase)
{
    using xboard::SdkError;
    struct Case {
        const char* name;
        SdkError error;
        XbDomainError expected;
    };
    const Case cases[] = {
        {"unauthorized", {xboard::UnauthorizedError{"gone"}}, XbUnauthorized{"gone"}},
        {"server drops status", {xboard::ServerError{"down", 502}}, XbServer{"down"}},
        {"network keeps kind",
         {xboard::NetworkError{"t", NetworkErrorKind::Timeout}},
         XbNetwork{"t", NetworkErrorKind::Timeout}},
        {"security", {xboard::SecurityError{"tls"}}, XbSecurity{"tls"}},
        {"rate limit keeps minutes",
         {xboard::RateLimitError{"wait", 3, xboard::RateLimitKind::Login}},
         XbRateLimit{"wait", 3}},
        {"business keeps fields",
         {xboard::BusinessError{"bad", 422, BusinessErrorKind::ValidationFailed,
                                xboard::FieldErrors{{"email", {"taken"}}}}},
         XbBusiness{"bad", BusinessErrorKind::ValidationFailed,
                    xboard::FieldErrors{{"email", {"taken"}}}}},
        {"unexpected keeps library operation",
         {xboard::UnexpectedError{"boom", "auth.register"}},
         XbUnexpected{"boom", "auth.register"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(domainErrorOf(c.error), c.expected);
    }
}

TEST(XbDomainError, TextFormsNameTheEnumerations)
{
    EXPECT_EQ(staleSessionError().text(),
              "XbNetwork(message: 请求所属会话已结束, kind: NetworkErrorKind.cancelled)");
    EXPECT_EQ(
        XbDomainError(XbBusiness{"m", BusinessErrorKind::FreeOrderPaidFailed, {}}).text(),
        "XbBusiness(message: m, kind: BusinessErrorKind.freeOrderPaidFailed, fieldErrors: null)");
    EXPECT_EQ(toText(XbLocale::ZhCn), "XbLocale.zhCN");
    EXPECT_EQ(businessMessageFor(BusinessErrorKind::PendingOrderConflict),
              "您有未支付订单，是否查看？");
}

} // namespace
} // namespace xbpanel
