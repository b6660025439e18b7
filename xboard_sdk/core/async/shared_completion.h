#pragma once

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace xboard {

namespace detail {

template <typename T>
struct CompletionState {
    bool done = false;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;

    void finish()
    {
        done = true;
        auto resumable = std::move(waiters);
        waiters.clear();
        for (auto handle : resumable)
            handle.resume();
    }
};

} // namespace detail

// The outcome of one asynchronous operation that many callers may await: each awaiter gets the
// same value or the same exception. Copies share the outcome.
template <typename T>
class SharedCompletion final {
public:
    SharedCompletion() : m_state(std::make_shared<detail::CompletionState<T>>()) {}

    // Starts task now and completes with its outcome.
    static SharedCompletion start(QCoro::Task<T> task)
    {
        SharedCompletion completion;
        drive(completion.m_state, std::move(task));
        return completion;
    }

    // Completes by hand when the outcome is not one task's.
    template <typename... Value>
    void complete(Value&&... value)
    {
        if (m_state->done)
            return;
        if constexpr (std::is_void_v<T>)
            m_state->value = true;
        else
            m_state->value.emplace(std::forward<Value>(value)...);
        m_state->finish();
    }
    void fail(std::exception_ptr error)
    {
        if (m_state->done)
            return;
        m_state->error = std::move(error);
        m_state->finish();
    }

    [[nodiscard]] bool isDone() const { return m_state->done; }
    [[nodiscard]] bool hasFailed() const { return m_state->done && m_state->error; }
    bool operator==(const SharedCompletion& other) const { return m_state == other.m_state; }

    auto operator co_await() const
    {
        struct Awaiter {
            std::shared_ptr<detail::CompletionState<T>> state;
            bool await_ready() const noexcept { return state->done; }
            void await_suspend(std::coroutine_handle<> handle) { state->waiters.push_back(handle); }
            T await_resume() const
            {
                if (state->error)
                    std::rethrow_exception(state->error);
                if constexpr (!std::is_void_v<T>)
                    return *state->value;
            }
        };
        return Awaiter{m_state};
    }

private:
    static QCoro::Task<void> drive(std::shared_ptr<detail::CompletionState<T>> state,
                                   QCoro::Task<T> task)
    {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                state->value = true;
            } else {
                state->value = co_await std::move(task);
            }
        } catch (...) {
            state->error = std::current_exception();
        }
        state->finish();
    }

    std::shared_ptr<detail::CompletionState<T>> m_state;
};

} // namespace xboard
