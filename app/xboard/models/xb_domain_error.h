#pragma once

#include "xboard_sdk/api/models/sdk_error.h"

#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace xbpanel {

inline constexpr char kDefaultFailureSentence[] = "操作失败，请稍后重试";

// Login missing, refused or expired.
struct XbUnauthorized {
    std::string message;
    bool operator==(const XbUnauthorized&) const = default;
};
// The server failed or answered in a way that cannot be trusted.
struct XbServer {
    std::string message;
    bool operator==(const XbServer&) const = default;
};
// The transport failed, or the request belongs to a session that has ended.
struct XbNetwork {
    std::string message;
    xboard::NetworkErrorKind kind = xboard::NetworkErrorKind::Unknown;
    bool operator==(const XbNetwork&) const = default;
};
struct XbSecurity {
    std::string message;
    bool operator==(const XbSecurity&) const = default;
};
// The panel asks to wait; minutes when it said how long.
struct XbRateLimit {
    std::string message;
    std::optional<int> minutes;
    bool operator==(const XbRateLimit&) const = default;
};
// The panel refused the request.
struct XbBusiness {
    std::string message;
    xboard::BusinessErrorKind kind = xboard::BusinessErrorKind::Generic;
    std::optional<xboard::FieldErrors> fieldErrors;
    bool operator==(const XbBusiness&) const = default;
};
// A non-idempotent operation may or may not have been carried out: the caller must check
// before repeating it. The message says what to check.
struct XbUnconfirmed {
    std::string message;
    std::string operation;
    bool operator==(const XbUnconfirmed&) const = default;
};
// Anything else, failures of the program itself included.
struct XbUnexpected {
    std::string message;
    std::string operation;
    bool operator==(const XbUnexpected&) const = default;
};

// Why a panel operation failed: a closed set of cases that screens turn into one sentence.
// It can be thrown, so that loaders hand a failed result to their asynchronous state.
class XbDomainError final : public std::exception {
public:
    using Case = std::variant<XbUnauthorized, XbServer, XbNetwork, XbSecurity, XbRateLimit,
                              XbBusiness, XbUnconfirmed, XbUnexpected>;

    // Implicit from any one case, so that a case can be returned where an error is expected.
    template <typename Alternative>
    requires(!std::is_same_v<std::decay_t<Alternative>, XbDomainError> &&
             std::is_constructible_v<Case, Alternative&&>)
        XbDomainError(Alternative&& value) // NOLINT(google-explicit-constructor)
        : m_case(std::forward<Alternative>(value))
    {}

    [[nodiscard]] const std::string& message() const;
    [[nodiscard]] const Case& value() const { return m_case; }
    template <typename T>
    [[nodiscard]] bool is() const
    {
        return std::holds_alternative<T>(m_case);
    }
    template <typename T>
    [[nodiscard]] const T& as() const
    {
        return std::get<T>(m_case);
    }

    // The one sentence to show for this error.
    [[nodiscard]] std::string
    userMessage(const std::string& fallback = kDefaultFailureSentence) const;
    // "XbNetwork(message: ..., kind: NetworkErrorKind.cancelled)" and so on.
    [[nodiscard]] std::string text() const;
    [[nodiscard]] const char* what() const noexcept override { return message().c_str(); }

    bool operator==(const XbDomainError& other) const { return m_case == other.m_case; }

private:
    Case m_case;
};

// The failure of a request whose session ended while it ran.
[[nodiscard]] XbDomainError staleSessionError();
inline constexpr char kStaleSessionMessage[] = "请求所属会话已结束";

// The library's failure as a domain error; an unexpected error keeps the library's own
// operation name.
[[nodiscard]] XbDomainError domainErrorOf(const xboard::SdkError& error);

// "NetworkErrorKind.timeout", "BusinessErrorKind.insufficientBalance".
[[nodiscard]] std::string toText(xboard::NetworkErrorKind kind);
[[nodiscard]] std::string toText(xboard::BusinessErrorKind kind);

} // namespace xbpanel
