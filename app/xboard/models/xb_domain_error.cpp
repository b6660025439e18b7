#include "app/xboard/models/xb_domain_error.h"

#include "app/xboard/l10n/xb_business_messages.h"
#include "xboard_sdk/core/models/model_text.h"

#include <QRegularExpression>
#include <QString>

#include <array>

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

std::string businessSentence(const XbBusiness& error, const std::string& message)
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
    std::string operator()(const XbUnexpected&) const
    {
        return message.empty() ? fallback : friendlyValidationMessage(message);
    }
    std::string operator()(const XbSecurity&) const { return "安全连接失败"; }
    std::string operator()(const XbServer&) const
    {
        return message.empty() ? "服务异常，请稍后重试" : friendlyValidationMessage(message);
    }
    std::string operator()(const XbNetwork&) const { return "网络异常，请检查网络后重试"; }
    std::string operator()(const XbBusiness& error) const
    {
        return businessSentence(error, message);
    }
    std::string operator()(const XbRateLimit& error) const
    {
        if (!error.minutes)
            return "请求过于频繁，请稍后重试";
        return "请求过于频繁，请 " + std::to_string(*error.minutes) + " 分钟后重试";
    }
    std::string operator()(const XbUnauthorized&) const { return "登录已过期，请重新登录"; }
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
    std::string operator()(const XbUnauthorized& e) const
    {
        return ModelText("XbUnauthorized").add("message", e.message).str();
    }
    std::string operator()(const XbServer& e) const
    {
        return ModelText("XbServer").add("message", e.message).str();
    }
    std::string operator()(const XbNetwork& e) const
    {
        return ModelText("XbNetwork").add("message", e.message).add("kind", toText(e.kind)).str();
    }
    std::string operator()(const XbSecurity& e) const
    {
        return ModelText("XbSecurity").add("message", e.message).str();
    }
    std::string operator()(const XbRateLimit& e) const
    {
        return ModelText("XbRateLimit").add("message", e.message).add("minutes", e.minutes).str();
    }
    std::string operator()(const XbBusiness& e) const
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
    std::string operator()(const XbUnexpected& e) const
    {
        return ModelText("XbUnexpected")
            .add("message", e.message)
            .add("operation", e.operation)
            .str();
    }
};

struct FromSdk {
    XbDomainError operator()(const xboard::UnauthorizedError& e) const
    {
        return XbUnauthorized{e.message};
    }
    XbDomainError operator()(const xboard::ServerError& e) const { return XbServer{e.message}; }
    XbDomainError operator()(const xboard::NetworkError& e) const
    {
        return XbNetwork{e.message, e.kind};
    }
    XbDomainError operator()(const xboard::SecurityError& e) const { return XbSecurity{e.message}; }
    XbDomainError operator()(const xboard::RateLimitError& e) const
    {
        return XbRateLimit{e.message, e.retryAfterMinutes};
    }
    XbDomainError operator()(const xboard::BusinessError& e) const
    {
        return XbBusiness{e.message, e.kind, e.fieldErrors};
    }
    XbDomainError operator()(const xboard::UnexpectedError& e) const
    {
        return XbUnexpected{e.message, e.operation.value_or("")};
    }
};

} // namespace

const std::string& XbDomainError::message() const
{
    return std::visit([](const auto& error) -> const std::string& { return error.message; },
                      m_case);
}

std::string XbDomainError::userMessage(const std::string& fallback) const
{
    const std::string text = trimmed(message());
    const bool pageCounts = !is<XbUnauthorized>() && !is<XbRateLimit>();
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
    return XbNetwork{kStaleSessionMessage, xboard::NetworkErrorKind::Cancelled};
}

XbDomainError domainErrorOf(const xboard::SdkError& error)
{
    return std::visit(FromSdk{}, error.value);
}

std::string toText(xboard::NetworkErrorKind kind)
{
    static constexpr std::array<const char*, 5> names{"timeout", "connectionFailed", "cancelled",
                                                      "unknownHost", "unknown"};
    return std::string("NetworkErrorKind.") + names.at(static_cast<std::size_t>(kind));
}

std::string toText(xboard::BusinessErrorKind kind)
{
    static constexpr std::array<const char*, 22> names{
        "banned",
        "emailVerifyCodeRateLimit",
        "wrongPlanPeriod",
        "invalidEmailCode",
        "invalidInviteCode",
        "inviteCodeRequired",
        "emailAlreadyExists",
        "emailVerifyCodeEmpty",
        "insufficientBalance",
        "pendingOrderConflict",
        "couponFailed",
        "paymentMethodUnavailable",
        "orderNotFoundOrPaid",
        "cancelOnlyPendingOrders",
        "planNotFound",
        "inviteCodeGenLimitReached",
        "withdrawAmountBelowMinimum",
        "withdrawMethodNotSupported",
        "withdrawClosed",
        "freeOrderPaidFailed",
        "validationFailed",
        "generic",
    };
    return std::string("BusinessErrorKind.") + names.at(static_cast<std::size_t>(kind));
}

} // namespace xbpanel
