/*
 * Tests the checks behind the login, registration and password reset forms, and the texts shown
 * for their outcomes. A form check returns either a message for the user or a cleaned entry ready
 * to send, and the tables compare both, so a refused form can't carry an entry along. The later
 * tests cover whether a failed code request keeps its countdown running and what is said once an
 * answer has arrived.
 */
#include "app/xboard/view_models/account_form_checks.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using Suffixes = std::vector<std::string>;

TEST(AccountFormChecks, ChecksRunInOrderAndTheFirstFailureSpeaks)
{
    struct Case {
        const char* name;
        XbAccountForm form;
        std::string email;
        Suffixes suffixes;
        std::string code;
        std::string password;
        std::string message;
        std::optional<XbAccountEntry> entry;
    };
    const Suffixes one{" @QQ.com "};
    // The order is email, then empty fields, then password length. The second case fails the first
    // two and gets the email message; an empty password is also too short but is reported as
    // missing. The code is trimmed, while the password keeps its leading blank.
    const Case cases[] = {
        {"bare name completed by the one suffix", XbAccountForm::Registration, " alice ", one,
         " 123456 ", " pass 123", "", XbAccountEntry{"alice@qq.com", "123456", " pass 123"}},
        {"another domain refused before the empty code", XbAccountForm::Registration,
         "alice@gmail.com", one, "", "", "请输入有效邮箱，允许的后缀：@qq.com", std::nullopt},
        {"bare name without suffixes",
         XbAccountForm::Registration,
         "alice",
         {},
         "1",
         "12345678",
         "请输入完整有效的邮箱地址",
         std::nullopt},
        {"empty code",
         XbAccountForm::Registration,
         "a@b.c",
         {},
         "  ",
         "12345678",
         "请完整填写邮箱、验证码和密码",
         std::nullopt},
        {"empty password before a short one",
         XbAccountForm::PasswordReset,
         "a@b.c",
         {},
         "1",
         "",
         "请完整填写邮箱、验证码和新密码",
         std::nullopt},
        {"seven characters",
         XbAccountForm::Registration,
         "a@b.c",
         {},
         "1",
         "1234567",
         "密码至少需要 8 位",
         std::nullopt},
        {"eight characters counted as characters, not bytes",
         XbAccountForm::PasswordReset,
         "a@b.c",
         {},
         "1",
         "密码密码密码密码",
         "",
         XbAccountEntry{"a@b.c", "1", "密码密码密码密码"}},
        {"seven wide characters",
         XbAccountForm::PasswordReset,
         "a@b.c",
         {},
         "1",
         "密码密码密码密",
         "密码至少需要 8 位",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No suffix is chosen, so a bare name takes the first one in the list.
        const auto check =
            checkAccountForm(c.form, c.email, c.suffixes, std::nullopt, c.code, c.password);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.entry, c.entry);
    }
    EXPECT_EQ(loginFormMessage(" ", "x"), "请输入邮箱和密码");
    // A single blank passes as a password: login neither trims it nor asks for eight characters.
    EXPECT_EQ(loginFormMessage("a@b.c", " "), std::nullopt);
}

TEST(AccountFormChecks, CodeFailuresThatMayHaveMailedACodeKeepTheCountdown)
{
    struct Case {
        const char* name;
        XbDomainError error;
        bool keeps;
    };
    // The countdown stays where a code may already be on its way: an unconfirmed request, a rate
    // limit, or a refusal because one was sent. A BusinessError is told apart by its kind, not by
    // its message.
    const Case cases[] = {
        {"unconfirmed", unconfirmedCodeRequest(), true},
        {"rate limit", xboard::RateLimitError{"slow down", 2}, true},
        {"code already sent",
         xboard::BusinessError{.message = "已发送",
                               .kind = xboard::BusinessErrorKind::EmailVerifyCodeRateLimit,
                               .fieldErrors = std::nullopt},
         true},
        {"other refusal",
         xboard::BusinessError{.message = "no",
                               .kind = xboard::BusinessErrorKind::Generic,
                               .fieldErrors = std::nullopt},
         false},
        {"network", xboard::NetworkError{"down"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codeFailureKeepsCooldown(c.error), c.keeps);
    }
    EXPECT_EQ(checkCodeRequest("bob", {"x.org"}, std::nullopt).entry->email, "bob@x.org");
}

TEST(AccountFormChecks, OutcomeTexts)
{
    // The error text is empty on purpose: the outcome messages below must still have something to
    // say.
    const auto refused = XbResult<bool>::failure(xboard::NetworkError{""});
    EXPECT_EQ(registrationOutcomeMessage(XbResult<bool>::success(true), false),
              "注册成功，请手动登录");
    // The second argument decides whether a successful registration needs a word: with false the
    // user is told to log in by hand, with true nothing is shown.
    EXPECT_EQ(registrationOutcomeMessage(XbResult<bool>::success(true), true), std::nullopt);
    // Success that carries false means the call was answered but the result is not confirmed, so
    // it gets neither the success text nor silence.
    EXPECT_EQ(registrationOutcomeMessage(XbResult<bool>::success(false), false),
              "操作结果尚未确认，请先核对结果。如问题持续，请向客服反馈此问题。");
    EXPECT_FALSE(registrationOutcomeMessage(refused, false)->empty());
    EXPECT_EQ(passwordResetOutcomeMessage(XbResult<bool>::success(true)), std::nullopt);
    EXPECT_FALSE(passwordResetOutcomeMessage(refused)->empty());
}

} // namespace
} // namespace xbpanel
