#include "app/xboard/models/xb_domain_error.h"

#include "app/xboard/l10n/xb_business_messages.h"
#include "app/xboard/models/xboard_codes.h"
#include "xboard_sdk/core/models/model_text.h"

#include <QRegularExpression>
#include <QString>

namespace xbpanel {
namespace {

using xboard::BusinessErrorKind;
using xboard::ModelText;

std::string trimmed(const std::string& text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

// Some hop answered with a web page instead of the panel.
bool looksLikeHtml(const std::string& text)
{
    static const QRegularExpression page(QStringLiteral("<(?:!doctype\\s+html|html|head|body)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return page.match(QString::fromStdString(text)).hasMatch();
}

std::string businessSentence(const xboard::BusinessError& error, const std::string& message)
{
    const bool rawTextCounts = error.kind == BusinessErrorKind::Generic ||
                               error.kind == BusinessErrorKind::ValidationFailed;
    if (!rawTextCounts || message.empty())
        return businessMessageFor(error.kind);
    return friendlyValidationMessage(message);
}

struct Sentence {
    const std::string& message;
    const std::string& fallback;

    std::string operator()(const XbUnconfirmed&) const { return message; }
    std::string operator()(const xboard::UnexpectedError&) const
    {
        return message.empty() ? fallback : friendlyValidationMessage(message);
    }
    std::string operator()(const xboard::SecurityError&) const { return "安全连接失败"; }
    std::string operator()(const xboard::ServerError&) const
    {
        return message.empty() ? "服务异常，请稍后重试" : friendlyValidationMessage(message);
    }
    std::string operator()(const xboard::NetworkError&) const
    {
        return "网络异常，请检查网络后重试";
    }
    std::string operator()(const xboard::BusinessError& error) const
    {
        return businessSentence(error, message);
    }
    std::string operator()(const xboard::RateLimitError& error) const
    {
        if (!error.retryAfterMinutes)
            return "请求过于频繁，请稍后重试";
        return "请求过于频繁，请 " + std::to_string(*error.retryAfterMinutes) + " 分钟后重试";
    }
    std::string operator()(const xboard::UnauthorizedError&) const
    {
        return "登录已过期，请重新登录";
    }
};

std::string fieldErrorsText(const std::optional<xboard::FieldErrors>& errors)
{
    if (!errors)
        return "null";
    std::string text = "{";
    for (const auto& [field, messages] : *errors) {
        if (text.size() > 1)
            text += ", ";
        text += field + ": " + xboard::model_text::of(messages);
    }
    return text + "}";
}

struct TextForm {
    std::string operator()(const xboard::UnauthorizedError& e) const
    {
        return ModelText("XbUnauthorized").add("message", e.message).str();
    }
    std::string operator()(const xboard::ServerError& e) const
    {
        return ModelText("XbServer").add("message", e.message).str();
    }
    std::string operator()(const xboard::NetworkError& e) const
    {
        return ModelText("XbNetwork").add("message", e.message).add("kind", toText(e.kind)).str();
    }
    std::string operator()(const xboard::SecurityError& e) const
    {
        return ModelText("XbSecurity").add("message", e.message).str();
    }
    std::string operator()(const xboard::RateLimitError& e) const
    {
        return ModelText("XbRateLimit")
            .add("message", e.message)
            .add("minutes", e.retryAfterMinutes)
            .str();
    }
    std::string operator()(const xboard::BusinessError& e) const
    {
        return ModelText("XbBusiness")
            .add("message", e.message)
            .add("kind", toText(e.kind))
            .add("fieldErrors", fieldErrorsText(e.fieldErrors))
            .str();
    }
    std::string operator()(const XbUnconfirmed& e) const
    {
        return ModelText("XbUnconfirmed")
            .add("message", e.message)
            .add("operation", e.operation)
            .str();
    }
    std::string operator()(const xboard::UnexpectedError& e) const
    {
        return ModelText("XbUnexpected")
            .add("message", e.message)
            .add("operation", e.operation.value_or(""))
            .str();
    }
};

struct CaseCode {
    const records::CodeEntry& operator()(const xboard::UnauthorizedError&) const
    {
        return codes::kPanelUnauthorized;
    }
    const records::CodeEntry& operator()(const xboard::ServerError&) const
    {
        return codes::kPanelServer;
    }
    const records::CodeEntry& operator()(const xboard::NetworkError&) const
    {
        return codes::kPanelNetwork;
    }
    const records::CodeEntry& operator()(const xboard::SecurityError&) const
    {
        return codes::kPanelSecurity;
    }
    const records::CodeEntry& operator()(const xboard::RateLimitError&) const
    {
        return codes::kPanelRateLimit;
    }
    const records::CodeEntry& operator()(const xboard::BusinessError&) const
    {
        return codes::kPanelBusiness;
    }
    const records::CodeEntry& operator()(const xboard::UnexpectedError&) const
    {
        return codes::kPanelUnexpected;
    }
    const records::CodeEntry& operator()(const XbUnconfirmed&) const
    {
        return codes::kPanelUnconfirmed;
    }
};

const std::string& messageOf(const XbDomainError::Case& error)
{
    return std::visit([](const auto& value) -> const std::string& { return value.message; }, error);
}

} // namespace

XbDomainError::XbDomainError(Case value)
    : CodedException(messageOf(value), std::visit(CaseCode{}, value), messageOf(value),
                     std::nullopt),
      m_case(std::move(value))
{}

std::string XbDomainError::userMessage(const std::string& fallback) const
{
    const std::string text = trimmed(message());
    const bool pageCounts = !is<xboard::UnauthorizedError>() && !is<xboard::RateLimitError>();
    if (pageCounts && looksLikeHtml(text))
        return "服务暂时不可用，请稍后重试。如问题持续，请向客服反馈此问题。";
    return std::visit(Sentence{text, fallback}, m_case);
}

std::string XbDomainError::text() const
{
    return std::visit(TextForm{}, m_case);
}

XbDomainError staleSessionError()
{
    return xboard::NetworkError{kStaleSessionMessage, xboard::NetworkErrorKind::Cancelled};
}

XbDomainError domainErrorOf(const xboard::SdkError& error)
{
    return std::visit([](const auto& value) { return XbDomainError(value); }, error.value);
}

std::string toText(xboard::NetworkErrorKind kind)
{
    using xboard::NetworkErrorKind;
    const char* name = "unknown";
    switch (kind) {
    case NetworkErrorKind::Timeout:
        name = "timeout";
        break;
    case NetworkErrorKind::ConnectionFailed:
        name = "connectionFailed";
        break;
    case NetworkErrorKind::Cancelled:
        name = "cancelled";
        break;
    case NetworkErrorKind::UnknownHost:
        name = "unknownHost";
        break;
    case NetworkErrorKind::Unknown:
        name = "unknown";
        break;
    }
    return std::string("NetworkErrorKind.") + name;
}

std::string toText(xboard::BusinessErrorKind kind)
{
    const char* name = "generic";
    switch (kind) {
    case BusinessErrorKind::Banned:
        name = "banned";
        break;
    case BusinessErrorKind::EmailVerifyCodeRateLimit:
        name = "emailVerifyCodeRateLimit";
        break;
    case BusinessErrorKind::WrongPlanPeriod:
        name = "wrongPlanPeriod";
        break;
    case BusinessErrorKind::InvalidEmailCode:
        name = "invalidEmailCode";
        break;
    case BusinessErrorKind::InvalidInviteCode:
        name = "invalidInviteCode";
        break;
    case BusinessErrorKind::InviteCodeRequired:
        name = "inviteCodeRequired";
        break;
    case BusinessErrorKind::EmailAlreadyExists:
        name = "emailAlreadyExists";
        break;
    case BusinessErrorKind::EmailVerifyCodeEmpty:
        name = "emailVerifyCodeEmpty";
        break;
    case BusinessErrorKind::InsufficientBalance:
        name = "insufficientBalance";
        break;
    case BusinessErrorKind::PendingOrderConflict:
        name = "pendingOrderConflict";
        break;
    case BusinessErrorKind::CouponFailed:
        name = "couponFailed";
        break;
    case BusinessErrorKind::PaymentMethodUnavailable:
        name = "paymentMethodUnavailable";
        break;
    case BusinessErrorKind::OrderNotFoundOrPaid:
        name = "orderNotFoundOrPaid";
        break;
    case BusinessErrorKind::CancelOnlyPendingOrders:
        name = "cancelOnlyPendingOrders";
        break;
    case BusinessErrorKind::PlanNotFound:
        name = "planNotFound";
        break;
    case BusinessErrorKind::InviteCodeGenLimitReached:
        name = "inviteCodeGenLimitReached";
        break;
    case BusinessErrorKind::WithdrawAmountBelowMinimum:
        name = "withdrawAmountBelowMinimum";
        break;
    case BusinessErrorKind::WithdrawMethodNotSupported:
        name = "withdrawMethodNotSupported";
        break;
    case BusinessErrorKind::WithdrawClosed:
        name = "withdrawClosed";
        break;
    case BusinessErrorKind::FreeOrderPaidFailed:
        name = "freeOrderPaidFailed";
        break;
    case BusinessErrorKind::ValidationFailed:
        name = "validationFailed";
        break;
    case BusinessErrorKind::Generic:
        name = "generic";
        break;
    }
    return std::string("BusinessErrorKind.") + name;
}

} // namespace xbpanel
