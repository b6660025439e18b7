#pragma once

#include <QCoroTask>

#include <coroutine>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace reactive {

// Bounds how many asynchronous jobs run at once. Waiting jobs start in arrival order: a
// finishing job hands its slot straight to the first waiter, so the running count never drops
// while jobs wait. Lives on the main thread; waiters resume from the microtask queue.
class TaskPool final {
public:
    explicit TaskPool(int maxConcurrency);

    // Waits for a free slot, runs job() and returns its result or passes its error on; the
    // slot is freed either way before the caller resumes.
    template <typename Job, typename Task = std::invoke_result_t<Job&>>
    Task run(Job job)
    {
        return runIn(m_state, std::move(job));
    }

    [[nodiscard]] int runningCount() const { return m_state->running; }
    [[nodiscard]] std::size_t waitingCount() const { return m_state->waiting.size(); }

private:
    struct State {
        int maxConcurrency = 1;
        int running = 0;
        std::deque<std::coroutine_handle<>> waiting;
    };

    struct SlotAwaiter {
        State& state;
        bool await_ready();
        void await_suspend(std::coroutine_handle<> waiter);
        void await_resume() const noexcept {}
    };

    template <typename Job, typename Task = std::invoke_result_t<Job&>>
    static Task runIn(std::shared_ptr<State> state, Job job)
    {
        using Result = typename Task::value_type;
        co_await SlotAwaiter{*state};
        std::exception_ptr error;
        std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> result;
        try {
            if constexpr (std::is_void_v<Result>) {
                co_await job();
                result.emplace(true);
            } else {
                result.emplace(co_await job());
            }
        } catch (...) {
            error = std::current_exception();
        }
        release(*state);
        if (error)
            std::rethrow_exception(error);
        if constexpr (!std::is_void_v<Result>)
            co_return std::move(*result);
    }

    static void release(State& state);

    std::shared_ptr<State> m_state;
};

} // namespace reactive
