#pragma once

#include "app/models/record/coded_exception.h"
#include "xboard_sdk/api/models/sdk_error.h"

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace xbpanel {

inline constexpr char kDefaultFailureSentence[] = "操作失败，请稍后重试";

// A non-idempotent operation may or may not have been carried out: the caller must check
// before repeating it. The message says what to check. The client library never knows this:
// only the application's retry and check of an operation can conclude it.
struct XbUnconfirmed {
    std::string message;
    std::string operation;
    bool operator==(const XbUnconfirmed&) const = default;
};

// Why a panel operation failed: the client library's own cases (login missing, refused or
// expired; the server failed or answered in a way that cannot be trusted; the transport failed,
// or the request belongs to a session that has ended; the panel asks to wait; the panel refused
// the request; anything else, failures of the program itself included), and the application's
// unconfirmed outcome. Screens turn each into one sentence. It can be thrown, so that loaders
// hand a failed result to their asynchronous state; its code names the case.
class XbDomainError final : public records::CodedException {
public:
    using Case = std::variant<xboard::UnauthorizedError, xboard::ServerError, xboard::NetworkError,
                              xboard::SecurityError, xboard::RateLimitError, xboard::BusinessError,
                              xboard::UnexpectedError, XbUnconfirmed>;

    // Implicit from any one case, so that a case can be returned where an error is expected.
    template <typename Alternative>
    requires(!std::is_same_v<std::decay_t<Alternative>, XbDomainError> &&
             !std::is_same_v<std::decay_t<Alternative>, Case> &&
             std::is_constructible_v<Case, Alternative&&>)
        XbDomainError(Alternative&& value) // NOLINT(google-explicit-constructor)
        : XbDomainError(Case(std::forward<Alternative>(value)))
    {}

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

    bool operator==(const XbDomainError& other) const { return m_case == other.m_case; }

private:
    explicit XbDomainError(Case value);

    Case m_case;
};

// The failure of a request whose session ended while it ran.
[[nodiscard]] XbDomainError staleSessionError();
inline constexpr char kStaleSessionMessage[] = "请求所属会话已结束";

// The library's failure as a domain error, case and fields as the library gave them.
[[nodiscard]] XbDomainError domainErrorOf(const xboard::SdkError& error);

// "NetworkErrorKind.timeout", "BusinessErrorKind.insufficientBalance".
[[nodiscard]] std::string toText(xboard::NetworkErrorKind kind);
[[nodiscard]] std::string toText(xboard::BusinessErrorKind kind);

} // namespace xbpanel
