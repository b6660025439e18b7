#pragma once

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace reactive {

// One result, produced once, that any number of callers may await, before or after it exists.
// Every await gives the same value (a copy) or rethrows the same exception. Copies of the
// completer share the result. Waiters resume inside complete()/fail(), in the order they began
// waiting.
template <typename T>
class SharedCompleter final {
public:
    SharedCompleter() : m_state(std::make_shared<State>()) {}

    [[nodiscard]] bool isCompleted() const { return m_state->value || m_state->error; }

    // Only the first result counts; later ones are ignored.
    void complete(T value)
    {
        if (isCompleted())
            return;
        m_state->value.emplace(std::move(value));
        resumeWaiters();
    }

    void fail(std::exception_ptr error)
    {
        if (isCompleted())
            return;
        m_state->error = std::move(error);
        resumeWaiters();
    }

    [[nodiscard]] QCoro::Task<T> future() const { return awaitResult(m_state); }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
    };

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->value || state->error; }
        void await_suspend(std::coroutine_handle<> waiting) { state->waiters.push_back(waiting); }
        void await_resume() const noexcept {}
    };

    static QCoro::Task<T> awaitResult(std::shared_ptr<State> state)
    {
        // A named awaiter: GCC 12 mishandles temporaries in a co_await operand.
        Awaiter awaiter{state};
        co_await awaiter;
        if (state->error)
            std::rethrow_exception(state->error);
        // A copy: QCoro's return_value would move from an lvalue.
        co_return T(*state->value);
    }

    void resumeWaiters()
    {
        // Hold the state: a resumed waiter may drop the last other reference to it.
        const std::shared_ptr<State> state = m_state;
        for (std::coroutine_handle<> waiter : std::exchange(state->waiters, {}))
            waiter.resume();
    }

    std::shared_ptr<State> m_state;
};

} // namespace reactive
