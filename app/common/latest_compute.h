#pragma once

#include "app/common/background_failure.h"
#include "app/common/background_task.h"

#include <QCoroTask>
#include <QCoroTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace common {

// Runs a repeated background computation for the newest request only. At most one run is in
// flight; requests made meanwhile collapse into the newest, and only the result of the newest
// request reaches the callback. Failures are logged and never passed on. Lives on the main
// thread; destroying it drops whatever is pending or in flight. The callback never runs inside
// submit().
template <typename Input, typename Result>
class LatestCompute final {
public:
    using Worker = std::function<Result(Input)>; // runs on a background worker
    using Callback = std::function<void(Result)>;

    LatestCompute(Worker worker, Callback onResult)
        : m_state(std::make_shared<State>(std::move(worker), std::move(onResult)))
    {}
    LatestCompute(const LatestCompute&) = delete;
    LatestCompute& operator=(const LatestCompute&) = delete;
    ~LatestCompute() { cancel(); }

    void submit(Input input)
    {
        ++m_state->generation;
        m_state->pending = std::move(input);
        if (!m_state->running)
            runLoop(m_state);
    }

    // Drops the pending request; a run in flight completes but its result is dropped.
    void cancel()
    {
        ++m_state->generation;
        m_state->pending.reset();
    }

    [[nodiscard]] bool isRunning() const { return m_state->running; }

private:
    struct State {
        State(Worker worker, Callback onResult)
            : worker(std::move(worker)), onResult(std::move(onResult))
        {}
        Worker worker;
        Callback onResult;
        std::optional<Input> pending;
        bool running = false;
        std::uint64_t generation = 0;
    };

    // Holds the state itself, so it outlives an owner destroyed mid-run.
    static QCoro::Task<void> runLoop(std::shared_ptr<State> state)
    {
        state->running = true;
        while (state->pending) {
            Input input = std::move(*state->pending);
            state->pending.reset();
            const std::uint64_t generation = state->generation;
            std::optional<Result> result;
            try {
                result.emplace(co_await runInBackground(state->worker, std::move(input)));
            } catch (...) {
                reportFailure("Background compute failed: ", std::current_exception());
            }
            // A worker done before the await resumes this loop at once, still inside submit();
            // one turn of the event loop keeps the callback out of the caller's own call.
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
            if (result && generation == state->generation)
                state->onResult(std::move(*result));
        }
        state->running = false;
    }

    std::shared_ptr<State> m_state;
};

} // namespace common
