#pragma once

#include "reactive/microtask_queue.h"

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace reactive {

// When the waiters of a completer run.
enum class Resumption {
    // From the microtask queue, once the completing call has returned: a waiter may complete
    // other completers, make new requests or delete the completing object, and the completing
    // code never runs on with its state changed under it.
    Deferred,
    // Inside complete()/fail(). Only for a hot path whose completing code touches nothing after
    // the call, and only where a benchmark shows the deferral costs.
    Inline,
};

// One result, produced once, that any number of callers may await, before or after it exists.
// Every await gives the same value (a copy) or rethrows the same exception. Copies of the
// completer share the result. Waiters resume in the order they began waiting. Main thread only.
template <typename T>
class SharedCompleter final {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    explicit SharedCompleter(Resumption resumption = Resumption::Deferred)
        : m_state(std::make_shared<State>())
    {
        m_state->resumption = resumption;
    }

    // Starts task now and completes with its outcome.
    [[nodiscard]] static SharedCompleter start(QCoro::Task<T> task,
                                               Resumption resumption = Resumption::Deferred)
    {
        SharedCompleter completer(resumption);
        drive(completer, std::move(task));
        return completer;
    }

    [[nodiscard]] bool isCompleted() const { return m_state->isCompleted(); }
    [[nodiscard]] bool hasFailed() const { return m_state->error != nullptr; }

    // Only the first result counts; later ones are ignored.
    void complete() requires std::is_void_v<T> { settle(std::monostate{}, nullptr); }
    void complete(Stored value) requires(!std::is_void_v<T>) { settle(std::move(value), nullptr); }
    void fail(std::exception_ptr error) { settle(std::nullopt, std::move(error)); }

    [[nodiscard]] QCoro::Task<T> future() const { return awaitResult(m_state); }
    // `co_await completer` gives the result without a task of its own.
    [[nodiscard]] auto operator co_await() const { return Awaiter{m_state}; }

    bool operator==(const SharedCompleter& other) const { return m_state == other.m_state; }

private:
    struct State {
        Resumption resumption = Resumption::Deferred;
        std::optional<Stored> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;

        [[nodiscard]] bool isCompleted() const { return value || error; }
    };

    struct Awaiter {
        std::shared_ptr<State> state;

        bool await_ready() const noexcept { return state->isCompleted(); }
        void await_suspend(std::coroutine_handle<> waiting) { state->waiters.push_back(waiting); }
        // A copy: every waiter gets its own.
        T await_resume() const
        {
            if (state->error)
                std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>)
                return *state->value;
        }
    };

    static QCoro::Task<T> awaitResult(std::shared_ptr<State> state)
    {
        co_return co_await Awaiter{std::move(state)};
    }

    static QCoro::Task<void> drive(SharedCompleter completer, QCoro::Task<T> task)
    {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                completer.complete();
            } else {
                T value = co_await std::move(task);
                completer.complete(std::move(value));
            }
        } catch (...) {
            completer.fail(std::current_exception());
        }
    }

    void settle(std::optional<Stored> value, std::exception_ptr error)
    {
        if (isCompleted())
            return;
        if (value)
            m_state->value.emplace(std::move(*value));
        else
            m_state->error = std::move(error);
        if (m_state->waiters.empty())
            return;
        if (m_state->resumption == Resumption::Inline)
            resumeWaiters(m_state);
        else
            MicrotaskQueue::main().post([state = m_state] { resumeWaiters(state); });
    }

    // Takes the state by value: a resumed waiter may drop the last other reference to it.
    static void resumeWaiters(std::shared_ptr<State> state)
    {
        for (std::coroutine_handle<> waiter : std::exchange(state->waiters, {}))
            waiter.resume();
    }

    std::shared_ptr<State> m_state;
};

} // namespace reactive
