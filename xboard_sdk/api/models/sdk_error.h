#pragma once

#include "xboard_sdk/core/exceptions/xboard_exception.h"

#include <optional>
#include <string>
#include <variant>

namespace xboard {

enum class NetworkErrorKind { Timeout, ConnectionFailed, Cancelled, UnknownHost, Unknown };
enum class RateLimitKind { Login, Register, ForgotPassword, Generic };
enum class BusinessErrorKind {
    Banned,
    EmailVerifyCodeRateLimit,
    WrongPlanPeriod,
    InvalidEmailCode,
    InvalidInviteCode,
    InviteCodeRequired,
    EmailAlreadyExists,
    EmailVerifyCodeEmpty,
    InsufficientBalance,
    PendingOrderConflict,
    CouponFailed,
    PaymentMethodUnavailable,
    OrderNotFoundOrPaid,
    CancelOnlyPendingOrders,
    PlanNotFound,
    InviteCodeGenLimitReached,
    WithdrawAmountBelowMinimum,
    WithdrawMethodNotSupported,
    WithdrawClosed,
    FreeOrderPaidFailed,
    ValidationFailed,
    Generic,
};

struct UnauthorizedError {
    std::string message;
    bool operator==(const UnauthorizedError&) const = default;
};
struct ServerError {
    std::string message;
    int statusCode = 0;
    bool operator==(const ServerError&) const = default;
};
struct NetworkError {
    std::string message;
    NetworkErrorKind kind = NetworkErrorKind::Unknown;
    bool operator==(const NetworkError&) const = default;
};
struct SecurityError {
    std::string message;
    bool operator==(const SecurityError&) const = default;
};
struct RateLimitError {
    std::string message;
    std::optional<int> retryAfterMinutes;
    RateLimitKind kind = RateLimitKind::Generic;
    bool operator==(const RateLimitError&) const = default;
};
struct BusinessError {
    std::string message;
    int statusCode = 400;
    BusinessErrorKind kind = BusinessErrorKind::Generic;
    std::optional<FieldErrors> fieldErrors;
    bool operator==(const BusinessError&) const = default;
};
struct UnexpectedError {
    std::string message;
    std::optional<std::string> operation;
    bool operator==(const UnexpectedError&) const = default;
};

// The closed set of failures that result-returning adapters hand to the application.
struct SdkError {
    using Case = std::variant<UnauthorizedError, ServerError, NetworkError, SecurityError,
                              RateLimitError, BusinessError, UnexpectedError>;
    Case value;

    [[nodiscard]] const std::string& message() const;
    template <typename T>
    [[nodiscard]] bool is() const
    {
        return std::holds_alternative<T>(value);
    }
    template <typename T>
    [[nodiscard]] const T& as() const
    {
        return std::get<T>(value);
    }
    bool operator==(const SdkError&) const = default;

    [[nodiscard]] static SdkError fromException(const XBoardException& exception,
                                                const std::string& operation);
    [[nodiscard]] static SdkError unexpected(const std::string& error,
                                             const std::string& operation);

    [[nodiscard]] static BusinessErrorKind businessKindFor(const std::string& message, int status,
                                                           const std::string& operation);
    [[nodiscard]] static std::optional<int> retryAfterMinutesFrom(const std::string& message);
    [[nodiscard]] static RateLimitKind rateLimitKindFor(const std::string& operation);
    [[nodiscard]] static NetworkErrorKind networkKindFor(const std::string& message);
};

} // namespace xboard
