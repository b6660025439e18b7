#pragma once

#include "xboard_sdk/api/models/sdk_error.h"

#include <cassert>
#include <variant>

namespace xboard {

// Success with a value or failure with an SdkError; the caller must look at which.
template <typename T>
class [[nodiscard]] SdkResult {
public:
    static SdkResult success(T value) { return SdkResult(std::move(value)); }
    static SdkResult failure(SdkError error) { return SdkResult(std::move(error)); }

    [[nodiscard]] bool isSuccess() const { return std::holds_alternative<T>(m_value); }
    [[nodiscard]] const T& value() const
    {
        assert(isSuccess());
        return std::get<T>(m_value);
    }
    [[nodiscard]] const SdkError& error() const
    {
        assert(!isSuccess());
        return std::get<SdkError>(m_value);
    }

private:
    explicit SdkResult(T value) : m_value(std::move(value)) {}
    explicit SdkResult(SdkError error) : m_value(std::move(error)) {}

    std::variant<T, SdkError> m_value;
};

} // namespace xboard
