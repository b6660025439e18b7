#pragma once

#include "app/xboard/models/xb_domain_error.h"

#include <cassert>
#include <utility>
#include <variant>

namespace xbpanel {

// The value of an operation that answers nothing but success.
struct XbNothing {
    bool operator==(const XbNothing&) const = default;
};

// What every panel operation answers instead of throwing: its value, or why it failed (or
// that its outcome is open). The caller must look at which.
template <typename T>
class [[nodiscard]] XbResult {
public:
    static XbResult success(T value) { return XbResult(std::move(value)); }
    static XbResult failure(XbDomainError error) { return XbResult(std::move(error)); }

    [[nodiscard]] bool isSuccess() const { return std::holds_alternative<T>(m_value); }
    [[nodiscard]] const T& value() const
    {
        assert(isSuccess());
        return std::get<T>(m_value);
    }
    [[nodiscard]] const XbDomainError& error() const
    {
        assert(!isSuccess());
        return std::get<XbDomainError>(m_value);
    }
    // The value, or the error thrown: for loaders whose asynchronous state carries errors.
    [[nodiscard]] const T& valueOrThrow() const
    {
        if (!isSuccess())
            throw error();
        return value();
    }

    bool operator==(const XbResult&) const = default;

private:
    explicit XbResult(T value) : m_value(std::move(value)) {}
    explicit XbResult(XbDomainError error) : m_value(std::move(error)) {}

    std::variant<T, XbDomainError> m_value;
};

} // namespace xbpanel
