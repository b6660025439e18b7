#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace common {

// A value computed at most once, on first request, from any thread. A failed computation is
// kept too: every later request sees the same error without asking again.
template <typename T>
class ResolveOnce final {
public:
    explicit ResolveOnce(std::function<T()> resolver) : m_resolver(std::move(resolver)) {}

    [[nodiscard]] const T& value()
    {
        std::lock_guard lock(m_mutex);
        if (!m_value && !m_error) {
            try {
                m_value.emplace(m_resolver());
            } catch (...) {
                m_error = std::current_exception();
            }
        }
        if (m_error)
            std::rethrow_exception(m_error);
        return *m_value;
    }

private:
    std::function<T()> m_resolver;
    std::mutex m_mutex;
    std::optional<T> m_value;
    std::exception_ptr m_error;
};

} // namespace common
