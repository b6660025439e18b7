#include "xboard_sdk/api/models/sdk_error.h"

#include <QRegularExpression>
#include <QString>

#include <initializer_list>
#include <vector>

namespace xboard {
namespace {

std::string lowered(const std::string& text)
{
    return QString::fromStdString(text).toLower().toStdString();
}

template <typename Needles>
bool containsAnyOf(const std::string& text, const Needles& needles)
{
    for (const char* needle : needles) {
        if (text.find(needle) != std::string::npos)
            return true;
    }
    return false;
}

bool containsAny(const std::string& text, std::initializer_list<const char*> needles)
{
    return containsAnyOf(text, needles);
}

struct KindRule {
    BusinessErrorKind kind;
    std::vector<const char*> needles;
};

} // namespace

const std::string& SdkError::message() const
{
    return std::visit([](const auto& error) -> const std::string& { return error.message; }, value);
}

SdkError SdkError::fromException(const XBoardException& exception, const std::string& operation)
{
    const std::string& message = exception.message();
    if (dynamic_cast<const AuthException*>(&exception))
        return {UnauthorizedError{message}};
    if (dynamic_cast<const EndpointException*>(&exception))
        return {ServerError{message, exception.statusCode().value_or(0)}};
    if (dynamic_cast<const RequestNotDispatchedException*>(&exception))
        return {NetworkError{message, NetworkErrorKind::Cancelled}};
    if (dynamic_cast<const NetworkException*>(&exception)) {
        const auto status = exception.statusCode();
        if (status && *status >= 500 && *status <= 599)
            return {ServerError{message, *status}};
        return {NetworkError{message, networkKindFor(message)}};
    }
    if (typeid(exception) == typeid(XBoardException))
        return {SecurityError{message}};
    if (const auto* api = dynamic_cast<const ApiException*>(&exception)) {
        const int status = api->statusCode().value_or(400);
        if (status == 429) {
            const RateLimitKind kind = rateLimitKindFor(operation);
            auto minutes = retryAfterMinutesFrom(message);
            if (!minutes && kind == RateLimitKind::ForgotPassword)
                minutes = 5;
            return {RateLimitError{message, minutes, kind}};
        }
        return {BusinessError{message, status, businessKindFor(message, status, operation),
                              api->errors()}};
    }
    return {UnexpectedError{message, operation}};
}

SdkError SdkError::unexpected(const std::string& error, const std::string& operation)
{
    return {UnexpectedError{error, operation}};
}

NetworkErrorKind SdkError::networkKindFor(const std::string& message)
{
    const std::string m = lowered(message);
    if (containsAny(m, {"timeout", "超时"}))
        return NetworkErrorKind::Timeout;
    if (containsAny(m, {"cancel", "取消"}))
        return NetworkErrorKind::Cancelled;
    if (containsAny(m, {"host", "dns", "failed host lookup", "域名"}))
        return NetworkErrorKind::UnknownHost;
    if (containsAny(m, {"connection", "连接"}))
        return NetworkErrorKind::ConnectionFailed;
    return NetworkErrorKind::Unknown;
}

RateLimitKind SdkError::rateLimitKindFor(const std::string& operation)
{
    const std::string op = lowered(operation);
    if (containsAny(op, {"login"}))
        return RateLimitKind::Login;
    if (containsAny(op, {"register"}))
        return RateLimitKind::Register;
    if (containsAny(op, {"forget", "forgot"}))
        return RateLimitKind::ForgotPassword;
    return RateLimitKind::Generic;
}

std::optional<int> SdkError::retryAfterMinutesFrom(const std::string& message)
{
    static const QRegularExpression english(QStringLiteral("(\\d+)\\s+minutes?"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression chinese(QStringLiteral("(\\d+)\\s*分钟"));
    const QString text = QString::fromStdString(message);
    for (const QRegularExpression* pattern : {&english, &chinese}) {
        const auto match = pattern->match(text);
        if (match.hasMatch()) {
            bool ok = false;
            const int minutes = match.captured(1).toInt(&ok);
            if (ok)
                return minutes;
        }
    }
    return std::nullopt;
}

BusinessErrorKind SdkError::businessKindFor(const std::string& message, int status,
                                            const std::string& operation)
{
    const std::string m = lowered(message);
    const std::string op = lowered(operation);
    if (containsAny(m, {"suspended", "该账户已被停止", "账号已被停用", "banned"}))
        return BusinessErrorKind::Banned;
    if (containsAny(op, {"sendemail", "email_verify"}) &&
        containsAny(m, {"has been sent", "已发送", "验证码已发送", "请稍后", "请过一会儿"}))
        return BusinessErrorKind::EmailVerifyCodeRateLimit;
    if (containsAny(m, {"wrong plan period", "plan period", "套餐周期错误", "套餐周期参数有误"}))
        return BusinessErrorKind::WrongPlanPeriod;
    if (containsAny(m, {"email already exists", "邮箱已在系统中存在", "email is registered",
                        "该邮箱已被注册"}))
        return BusinessErrorKind::EmailAlreadyExists;
    if (containsAny(m, {"invitation code to register", "必须使用邀请码", "邀请码才可以注册"}))
        return BusinessErrorKind::InviteCodeRequired;
    if (containsAny(m, {"email verification code cannot be empty", "邮箱验证码不能为空"}) ||
        (containsAny(m, {"verification code"}) && containsAny(m, {"empty"})))
        return BusinessErrorKind::EmailVerifyCodeEmpty;
    if (containsAny(m, {"email verification code", "邮箱验证码不正确", "邮箱验证码有误"}) ||
        (containsAny(m, {"verification code"}) && containsAny(m, {"incorrect"})))
        return BusinessErrorKind::InvalidEmailCode;
    static const std::vector<KindRule> rules{
        {BusinessErrorKind::InvalidInviteCode,
         {"cannot invite yourself", "不能邀请自己", "invite yourself"}},
        {BusinessErrorKind::InsufficientBalance,
         {"insufficient", "余额不足", "推广佣金余额不足", "balance is not enough"}},
        {BusinessErrorKind::WithdrawMethodNotSupported,
         {"unsupported withdrawal method", "不支持的提现方式"}},
        {BusinessErrorKind::WithdrawClosed, {"unsupported withdraw", "不支持提现"}},
        {BusinessErrorKind::WithdrawAmountBelowMinimum,
         {"minimum withdrawal commission", "最少提现佣金"}},
        {BusinessErrorKind::PendingOrderConflict,
         {"unpaid or pending order", "未付款或开通中的订单", "请稍后再试或将其取消"}},
        {BusinessErrorKind::CouponFailed, {"coupon failed", "优惠券使用失败"}},
        {BusinessErrorKind::PaymentMethodUnavailable,
         {"payment method is not available", "支付方式不可用"}},
        {BusinessErrorKind::OrderNotFoundOrPaid,
         {"order does not exist or has been paid", "订单不存在或已支付"}},
        {BusinessErrorKind::CancelOnlyPendingOrders,
         {"cancel pending orders", "只可以取消待支付订单"}},
        {BusinessErrorKind::PlanNotFound, {"subscription plan does not exist", "订阅计划不存在"}},
        {BusinessErrorKind::FreeOrderPaidFailed, {"支付失败"}},
    };
    for (const KindRule& rule : rules) {
        if (containsAnyOf(m, rule.needles))
            return rule.kind;
    }
    if (containsAny(m, {"maximum number of creations", "已达到创建数量上限", "已达上限"}))
        return BusinessErrorKind::InviteCodeGenLimitReached;
    if (status == 422)
        return BusinessErrorKind::ValidationFailed;
    return BusinessErrorKind::Generic;
}

} // namespace xboard
