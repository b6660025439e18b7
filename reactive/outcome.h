#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace reactive {

// What a function produced: its value, or the error it threw, kept to be handed over (to
// another thread, or to a coroutine that resumes later) and taken once.
template <typename T>
class Outcome final {
public:
    template <typename Function>
    void capture(Function& function)
    {
        try {
            if constexpr (std::is_void_v<T>) {
                function();
                m_value.emplace(true);
            } else {
                m_value.emplace(function());
            }
        } catch (...) {
            m_error = std::current_exception();
        }
    }

    void setError(std::exception_ptr error) { m_error = std::move(error); }

    // The value, or the captured error rethrown; the original type survives the hand-over.
    T take()
    {
        if (m_error)
            std::rethrow_exception(m_error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*m_value);
    }

private:
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> m_value;
    std::exception_ptr m_error;
};

} // namespace reactive
