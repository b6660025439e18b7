/*
 * Turns panel failures into the Chinese texts shown to the user, by two independent routes. A
 * failure with a known kind is looked up in a table, with the generic row as fallback. A free-form
 * English message is matched by keywords, where the first matching rule wins and unrecognised text
 * is handed back unchanged.
 */
#include "app/xboard/l10n/xb_business_messages.h"

#include <QString>

#include <initializer_list>
#include <map>

namespace xbpanel {
namespace {

using xboard::BusinessErrorKind;

const std::map<XbLocale, std::map<BusinessErrorKind, std::string>>& messageTable()
{
    // Built on the first call and kept for the run, so the references handed out stay valid.
    static const std::map<XbLocale, std::map<BusinessErrorKind, std::string>> table{
        {XbLocale::ZhCn,
         {
             {BusinessErrorKind::Banned, "账号已被封禁，请联系客服"},
             {BusinessErrorKind::EmailVerifyCodeRateLimit, "请稍后再试"},
             {BusinessErrorKind::WrongPlanPeriod, "套餐周期不可用，请重新选择"},
             {BusinessErrorKind::InvalidEmailCode, "验证码错误或已过期"},
             {BusinessErrorKind::InvalidInviteCode, "邀请码无效"},
             {BusinessErrorKind::InviteCodeRequired, "请填写邀请码"},
             {BusinessErrorKind::EmailAlreadyExists, "邮箱已被使用，请直接登录"},
             {BusinessErrorKind::EmailVerifyCodeEmpty, "请输入验证码"},
             {BusinessErrorKind::InsufficientBalance, "余额不足"},
             {BusinessErrorKind::PendingOrderConflict, "您有未支付订单，是否查看？"},
             {BusinessErrorKind::CouponFailed, "优惠券应用失败"},
             {BusinessErrorKind::PaymentMethodUnavailable, "支付方式暂不可用"},
             {BusinessErrorKind::OrderNotFoundOrPaid, "订单状态已变更"},
             {BusinessErrorKind::CancelOnlyPendingOrders, "该订单不可取消"},
             {BusinessErrorKind::PlanNotFound, "套餐不存在"},
             {BusinessErrorKind::InviteCodeGenLimitReached, "邀请码已达上限"},
             {BusinessErrorKind::WithdrawAmountBelowMinimum, "提现金额低于最低门槛"},
             {BusinessErrorKind::WithdrawMethodNotSupported, "提现方式不支持"},
             {BusinessErrorKind::WithdrawClosed, "提现功能已关闭"},
             {BusinessErrorKind::FreeOrderPaidFailed, "支付失败，请重试"},
             {BusinessErrorKind::ValidationFailed, "请检查输入项"},
             {BusinessErrorKind::Generic, "操作失败，请稍后重试"},
         }},
    };
    return table;
}

// Tests for a substring, not a word: "valid" is also found in "invalid". Needles must be lower
// case, as the text searched is.
bool has(const std::string& text, const char* needle)
{
    return text.find(needle) != std::string::npos;
}

bool hasAny(const std::string& text, std::initializer_list<const char*> needles)
{
    for (const char* needle : needles) {
        if (has(text, needle))
            return true;
    }
    return false;
}

} // namespace

// Ignores its argument; a second locale would need a branch here.
std::string toText(XbLocale)
{
    return "XbLocale.zhCN";
}

std::string businessMessageFor(BusinessErrorKind kind)
{
    const auto& messages = messageTable().at(XbLocale::ZhCn);
    const auto row = messages.find(kind);
    // A kind without a row gets the generic text. The Generic row must therefore stay in the
    // table, or at() throws for such a kind.
    return row != messages.end() ? row->second : messages.at(BusinessErrorKind::Generic);
}

std::string friendlyValidationMessage(const std::string& message)
{
    // Only the matching uses the lower-cased copy; the original keeps its case for the unchanged
    // return near the end.
    const std::string lower = QString::fromStdString(message).toLower().toStdString();
    // The order matters: a password-length complaint that also mentions confirmation is
    // about the length first.
    if (has(lower, "password") && hasAny(lower, {"at least", "minimum", "8"}))
        return "密码至少需要 8 位";
    // Must stay ahead of the next rule: "The password confirmation does not match" also contains
    // "not match" and would otherwise be reported as a wrong email or password.
    if (has(lower, "password") && has(lower, "confirm"))
        return "两次输入的密码不一致";
    // Stands before the email rules, so "Incorrect email or password" is answered here as a failed
    // sign-in.
    if (has(lower, "password") && hasAny(lower, {"incorrect", "wrong", "not match"}))
        return "邮箱或密码错误";
    if (has(lower, "email") && hasAny(lower, {"valid", "format", "invalid"}))
        return "邮箱格式不正确";
    // "The email has already been taken" gets here because it contains neither "valid" nor
    // "format".
    if (has(lower, "email") && hasAny(lower, {"already", "taken", "exists"}))
        return "邮箱已被使用，请直接登录";
    if (has(lower, "email") && has(lower, "required"))
        return "请填写邮箱";
    if (hasAny(lower, {"code", "verification"}) &&
        hasAny(lower, {"invalid", "incorrect", "expired"}))
        return "验证码错误或已过期";
    if (has(lower, "code") && has(lower, "required"))
        return "请输入验证码";
    // The stock sentence must match in full, apart from case, while "validation" may stand
    // anywhere. Any other text, an empty one included, goes back as it came, so a specific panel
    // message isn't hidden behind the general hint.
    if (lower != "the given data was invalid." && !has(lower, "validation"))
        return message;
    return "请检查输入项";
}

} // namespace xbpanel
