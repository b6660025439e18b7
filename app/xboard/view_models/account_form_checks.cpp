/*
 * Checks what the user typed into the account sheets and turns the panel's answers into the text
 * those sheets show. A check returns either an entry to send or one message, and the full form
 * check runs the code request's address check first, so both judge an address alike. The outcome
 * functions use an empty optional to mean there is nothing to show. Nothing here keeps state or
 * sends a request.
 */
#include "app/xboard/view_models/account_form_checks.h"

#include "app/xboard/models/xb_domain_error.h"
#include "app/xboard/util/email_suffixes.h"

#include <QList>
#include <QString>

namespace xbpanel {
namespace account_checks_detail {

constexpr char kUnconfirmedOutcome[] =
    "操作结果尚未确认，请先核对结果。如问题持续，请向客服反馈此问题。";

std::string trimmedText(const std::string& text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

// Characters as the user counts them: code points, not bytes of the UTF-8 form.
qsizetype characterCount(const std::string& text)
{
    // UTF-32 gives an emoji outside the basic plane one element, where UTF-16 would give it two.
    return QString::fromStdString(text).toUcs4().size();
}

} // namespace account_checks_detail

std::optional<std::string> loginFormMessage(const std::string& email, const std::string& password)
{
    // The password is not trimmed, so one made only of spaces counts as filled, while a blank
    // address does not.
    if (account_checks_detail::trimmedText(email).empty() || password.empty())
        return "请输入邮箱和密码";
    return std::nullopt;
}

XbAccountCheck checkCodeRequest(const std::string& emailText,
                                const std::vector<std::string>& suffixes,
                                const std::optional<std::string>& chosenSuffix)
{
    const auto address = composeEmailAddress(emailText, suffixes, chosenSuffix);
    if (!address)
        return {std::nullopt, emailSuffixHint(suffixes)};
    // Code and password stay empty here; only the address of this entry is meaningful.
    return {XbAccountEntry{*address, {}, {}}, {}};
}

XbAccountCheck checkAccountForm(XbAccountForm form, const std::string& emailText,
                                const std::vector<std::string>& suffixes,
                                const std::optional<std::string>& chosenSuffix,
                                const std::string& code, const std::string& password)
{
    XbAccountCheck check = checkCodeRequest(emailText, suffixes, chosenSuffix);
    if (!check.entry)
        return check;
    XbAccountEntry entry{check.entry->email, account_checks_detail::trimmedText(code), password};
    // The code is already trimmed, so a code of blanks is missing here.
    if (entry.code.empty() || entry.password.empty()) {
        return {std::nullopt, form == XbAccountForm::Registration
                                  ? "请完整填写邮箱、验证码和密码"
                                  : "请完整填写邮箱、验证码和新密码"};
    }
    // Four Chinese characters take 12 bytes in UTF-8 but count as 4 and are refused.
    if (account_checks_detail::characterCount(entry.password) < kMinimumPasswordLength)
        return {std::nullopt, "密码至少需要 8 位"};
    return {std::move(entry), {}};
}

XbDomainError unconfirmedCodeRequest()
{
    return XbUnconfirmed{"验证码发送结果尚未确认，请先检查邮箱。如问题持续，请向客服反馈此问题。",
                         "sendEmailVerifyCode"};
}

bool codeFailureKeepsCooldown(const XbDomainError& error)
{
    if (error.is<XbUnconfirmed>() || error.is<xboard::RateLimitError>())
        return true;
    // The kind is read only once the type is known to match, so the order of the two operands
    // matters.
    return error.is<xboard::BusinessError>() &&
           error.as<xboard::BusinessError>().kind ==
               xboard::BusinessErrorKind::EmailVerifyCodeRateLimit;
}

std::string codeFailureMessage(const XbDomainError& error)
{
    return error.userMessage("发送失败，请重试");
}

std::optional<std::string> registrationOutcomeMessage(const XbResult<bool>& result, bool loggedIn)
{
    if (!result.isSuccess())
        return result.error().userMessage("注册失败，请重试");
    // A successful call carrying false is not a failure: the text asks the user to verify the
    // result first. The value may be read only after the success test above.
    if (!result.value())
        return account_checks_detail::kUnconfirmedOutcome;
    if (loggedIn)
        return std::nullopt;
    return "注册成功，请手动登录";
}

std::optional<std::string> passwordResetOutcomeMessage(const XbResult<bool>& result)
{
    if (!result.isSuccess())
        return result.error().userMessage("重置失败，请重试");
    if (!result.value())
        return account_checks_detail::kUnconfirmedOutcome;
    return std::nullopt;
}

} // namespace xbpanel
