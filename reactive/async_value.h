#pragma once

#include <exception>
#include <optional>
#include <string>

namespace reactive {

// The value of an async or stream holder: loading, data or error. Reloading and failing keep the
// last data (and a reload keeps the last error), so screens can go on showing it.
template <typename T>
class AsyncValue final {
public:
    [[nodiscard]] static AsyncValue loading() { return AsyncValue(std::nullopt, nullptr, true); }
    [[nodiscard]] static AsyncValue withData(T data)
    {
        return AsyncValue(std::move(data), nullptr, false);
    }
    [[nodiscard]] static AsyncValue withError(std::exception_ptr error)
    {
        return AsyncValue(std::nullopt, std::move(error), false);
    }

    [[nodiscard]] AsyncValue reloading() const { return AsyncValue(m_data, m_error, true); }
    [[nodiscard]] AsyncValue failed(std::exception_ptr error) const
    {
        return AsyncValue(m_data, std::move(error), false);
    }

    [[nodiscard]] bool isLoading() const { return m_loading; }
    [[nodiscard]] bool hasData() const { return m_data.has_value(); }
    [[nodiscard]] bool hasError() const { return m_error != nullptr; }
    // The data, or the last data while reloading or after a failure; null when there was none.
    [[nodiscard]] const T* data() const { return m_data ? &*m_data : nullptr; }
    [[nodiscard]] const std::exception_ptr& error() const { return m_error; }
    // what() of the error, empty when there is none.
    [[nodiscard]] std::string errorMessage() const
    {
        if (!m_error)
            return {};
        try {
            std::rethrow_exception(m_error);
        } catch (const std::exception& exception) {
            return exception.what();
        } catch (...) {
            return "unknown error";
        }
    }

    // Errors compare by identity: the same failure, not the same text.
    bool operator==(const AsyncValue&) const = default;

private:
    AsyncValue(std::optional<T> data, std::exception_ptr error, bool loading)
        : m_data(std::move(data)), m_error(std::move(error)), m_loading(loading)
    {}

    std::optional<T> m_data;
    std::exception_ptr m_error;
    bool m_loading;
};

} // namespace reactive
