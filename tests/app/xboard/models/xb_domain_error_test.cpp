/*
 * Pins what the user reads for a failure and how a library failure is carried into XbDomainError.
 * The first test maps error cases and their messages to Chinese texts through userMessage. The
 * second sends the library's cases through domainErrorOf and expects the same case, fields,
 * message and a matching code to come out. The last fixes the text forms with their enumeration
 * names.
 */
#include "app/xboard/l10n/xb_business_messages.h"
#include "app/xboard/models/xb_domain_error.h"
#include "app/xboard/models/xboard_codes.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <variant>

namespace xbpanel {
namespace {

using xboard::BusinessErrorKind;
using xboard::NetworkErrorKind;

// The leading spaces and the capitals matter: an HTML page has to be recognised after white space
// and whatever its case.
const char kHtmlPage[] = "  <!DOCTYPE HTML><html><body>502 Bad Gateway</body></html>";
// Expected in place of an HTML page, whose markup must not reach the user.
const char kUnavailable[] = "服务暂时不可用，请稍后重试。如问题持续，请向客服反馈此问题。";

TEST(XbDomainError, UserMessageFollowsTheCaseAndItsMessage)
{
    // The library's cases and XbUnconfirmed convert to XbDomainError by themselves, so a row can
    // name the case directly.
    struct Case {
        const char* name;
        XbDomainError error;
        std::string expected;
    };
    // An HTML page is replaced on server and unexpected errors; rate limit and unauthorized errors
    // have texts of their own that ignore it, and "<htmlx>" is no page and passes unchanged. Rule
    // order counts for "The password confirmation needs at least 8 chars": it fits both the length
    // and the confirmation rule, and the length must win. Sentences no rule knows are shown as
    // they came, while a blank message falls back to a text that differs between business and
    // server errors. Network and security errors hide their message, and XbUnconfirmed shows its
    // own, trimmed.
    const Case cases[] = {
        {"html on server", xboard::ServerError{kHtmlPage}, kUnavailable},
        {"html tag on unexpected", xboard::UnexpectedError{"<html lang=en>", "getPlans"},
         kUnavailable},
        {"html on rate limit", xboard::RateLimitError{kHtmlPage, std::nullopt},
         "请求过于频繁，请稍后重试"},
        {"html on unauthorized", xboard::UnauthorizedError{kHtmlPage}, "登录已过期，请重新登录"},
        {"html-like word is not a page", xboard::ServerError{"<htmlx>"}, "<htmlx>"},
        {"rate limit minutes", xboard::RateLimitError{"", 5}, "请求过于频繁，请 5 分钟后重试"},
        {"table wins",
         xboard::BusinessError{.message = "Insufficient balance",
                               .kind = xboard::BusinessErrorKind::InsufficientBalance,
                               .fieldErrors = std::nullopt},
         "余额不足"},
        {"given data invalid",
         xboard::BusinessError{.message = "The Given Data Was Invalid.",
                               .kind = xboard::BusinessErrorKind::Generic,
                               .fieldErrors = std::nullopt},
         "请检查输入项"},
        {"unknown sentence passes",
         xboard::BusinessError{.message = "The coupon has expired",
                               .kind = xboard::BusinessErrorKind::Generic,
                               .fieldErrors = std::nullopt},
         "The coupon has expired"},
        {"blank generic",
         xboard::BusinessError{.message = "  ",
                               .kind = xboard::BusinessErrorKind::Generic,
                               .fieldErrors = std::nullopt},
         "操作失败，请稍后重试"},
        {"validation text",
         xboard::BusinessError{.message = "validation error",
                               .kind = xboard::BusinessErrorKind::ValidationFailed,
                               .fieldErrors = std::nullopt},
         "请检查输入项"},
        {"password length before confirm",
         xboard::BusinessError{.message = "The password confirmation needs at least 8 chars",
                               .kind = xboard::BusinessErrorKind::Generic,
                               .fieldErrors = std::nullopt},
         "密码至少需要 8 位"},
        {"confirm", xboard::ServerError{"Password confirmation does not match"},
         "两次输入的密码不一致"},
        {"wrong password", xboard::ServerError{"Wrong password"}, "邮箱或密码错误"},
        {"email format", xboard::ServerError{"The email must be a valid email address."},
         "邮箱格式不正确"},
        {"email taken", xboard::ServerError{"Email has already been taken"},
         "邮箱已被使用，请直接登录"},
        {"email required", xboard::ServerError{"email is required"}, "请填写邮箱"},
        {"code expired", xboard::ServerError{"Verification expired"}, "验证码错误或已过期"},
        {"code required", xboard::ServerError{"code is required"}, "请输入验证码"},
        {"blank server", xboard::ServerError{""}, "服务异常，请稍后重试"},
        {"security", xboard::SecurityError{"handshake"}, "安全连接失败"},
        {"network whatever",
         xboard::NetworkError{"Connection refused", NetworkErrorKind::ConnectionFailed},
         "网络异常，请检查网络后重试"},
        {"stale session", staleSessionError(), "网络异常，请检查网络后重试"},
        {"unconfirmed shows itself", XbUnconfirmed{" 请核对 ", "checkout"}, "请核对"},
        {"unauthorized", xboard::UnauthorizedError{"x"}, "登录已过期，请重新登录"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.error.userMessage(), c.expected);
    }
    // A blank message leaves nothing to show, so the text the caller hands in is used instead of a
    // general one.
    EXPECT_EQ(XbDomainError(xboard::UnexpectedError{" ", "withdrawCommission"})
                  .userMessage("提现失败，请重试"),
              "提现失败，请重试");
}

// The domain error holds the library's case itself, every field included, and is coded by it.
TEST(XbDomainError, LibraryFailuresKeepTheirCaseAndAreCodedByIt)
{
    using xboard::SdkError;
    struct Case {
        const char* name;
        SdkError error;
        // Refers to the code entry itself rather than a copy; its code member is what gets
        // compared.
        const records::CodeEntry& code;
    };
    // The rows set the extra fields, such as the status 502, the timeout kind, the 3 minutes with
    // the login kind, and the field errors, so that the equality check below fails if the
    // conversion drops one of them.
    const Case cases[] = {
        {"unauthorized", {xboard::UnauthorizedError{"gone"}}, codes::kPanelUnauthorized},
        {"server keeps status", {xboard::ServerError{"down", 502}}, codes::kPanelServer},
        {"network keeps kind",
         {xboard::NetworkError{"t", NetworkErrorKind::Timeout}},
         codes::kPanelNetwork},
        {"security", {xboard::SecurityError{"tls"}}, codes::kPanelSecurity},
        {"rate limit keeps minutes and kind",
         {xboard::RateLimitError{"wait", 3, xboard::RateLimitKind::Login}},
         codes::kPanelRateLimit},
        {"business keeps fields",
         {xboard::BusinessError{"bad", 422, BusinessErrorKind::ValidationFailed,
                                xboard::FieldErrors{{"email", {"taken"}}}}},
         codes::kPanelBusiness},
        {"unexpected keeps library operation",
         {xboard::UnexpectedError{"boom", "auth.register"}},
         codes::kPanelUnexpected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XbDomainError domain = domainErrorOf(c.error);
        // Visits the alternative the library error holds at run time, so one lambda serves all
        // rows. The decay strips const and the reference, leaving the plain type that is and as
        // expect. A failed ASSERT_TRUE returns from the lambda alone: it keeps as from being
        // called on the wrong case, and the checks after the visit still run.
        std::visit(
            [&](const auto& libraryCase) {
                using Library = std::decay_t<decltype(libraryCase)>;
                ASSERT_TRUE(domain.is<Library>());
                EXPECT_EQ(domain.as<Library>(), libraryCase);
            },
            c.error.value);
        EXPECT_EQ(domain.code(), c.code.code);
        // The message is carried over as the library gave it; turning it into a text for the user
        // is left to userMessage.
        EXPECT_EQ(domain.message(), c.error.message());
    }
    // XbUnconfirmed is the application's own case and not one domainErrorOf receives here, so its
    // code is checked apart from the table.
    EXPECT_EQ(XbDomainError(XbUnconfirmed{"check", "checkout"}).code(),
              codes::kPanelUnconfirmed.code);
}

TEST(XbDomainError, TextFormsNameTheEnumerations)
{
    // A stale session is a network error of the cancelled kind, which explains why the first test
    // expects the general network text for it and not this message.
    EXPECT_EQ(staleSessionError().text(),
              "XbNetwork(message: 请求所属会话已结束, kind: NetworkErrorKind.cancelled)");
    // The enumeration value is printed with its type name, and field errors that are not set
    // appear as null.
    EXPECT_EQ(
        XbDomainError(xboard::BusinessError{.message = "m",
                                            .kind = xboard::BusinessErrorKind::FreeOrderPaidFailed,
                                            .fieldErrors = std::nullopt})
            .text(),
        "XbBusiness(message: m, kind: BusinessErrorKind.freeOrderPaidFailed, fieldErrors: null)");
    EXPECT_EQ(toText(XbLocale::ZhCn), "XbLocale.zhCN");
    // The text depends on the kind alone; no message from the panel is involved.
    EXPECT_EQ(businessMessageFor(BusinessErrorKind::PendingOrderConflict),
              "您有未支付订单，是否查看？");
}

} // namespace
} // namespace xbpanel
