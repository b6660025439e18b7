#pragma once

#include "reactive/failure_report.h"
#include "reactive/run_in_background.h"
#include "reactive/spawn.h"

#include <QCoroTask>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace reactive {

// Runs a repeated background computation for the newest request only. At most one run is in
// flight; requests made meanwhile collapse into the newest, and only the result of the newest
// request reaches the callback. Failures go to the failure handler (the failure sink when none
// is given) and never to the callback. Lives on the main thread; destroying it drops whatever
// is pending or in flight. The callback never runs inside submit(): a result arrives through
// runInBackground, which never resumes inside its caller.
template <typename Input, typename Result>
class LatestCompute final {
public:
    using Worker = std::function<Result(Input)>; // runs on a background worker
    using Callback = std::function<void(Result)>;
    using FailureHandler = std::function<void(std::exception_ptr)>;

    LatestCompute(Worker worker, Callback onResult, FailureHandler onFailure = {})
        : m_state(std::make_shared<State>(std::move(worker), std::move(onResult),
                                          onFailure ? std::move(onFailure) : toFailureSink()))
    {}
    LatestCompute(const LatestCompute&) = delete;
    LatestCompute& operator=(const LatestCompute&) = delete;
    ~LatestCompute() { cancel(); }

    void submit(Input input)
    {
        ++m_state->generation;
        m_state->pending = std::move(input);
        if (!m_state->running) {
            m_state->running = true;
            spawn(runLoop(m_state), "latest compute");
        }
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
        State(Worker worker, Callback onResult, FailureHandler onFailure)
            : worker(std::move(worker)), onResult(std::move(onResult)),
              onFailure(std::move(onFailure))
        {}
        Worker worker;
        Callback onResult;
        FailureHandler onFailure;
        std::optional<Input> pending;
        bool running = false;
        std::uint64_t generation = 0;
    };

    static FailureHandler toFailureSink()
    {
        return [](std::exception_ptr error) {
            reportFailure("Background compute failed", std::move(error), {});
        };
    }

    // Holds the state itself, so it outlives an owner destroyed mid-run.
    static QCoro::Task<void> runLoop(std::shared_ptr<State> state)
    {
        while (state->pending) {
            Input input = std::move(*state->pending);
            state->pending.reset();
            const std::uint64_t generation = state->generation;
            std::optional<Result> result;
            try {
                auto run = runInBackground(state->worker, std::move(input));
                result.emplace(co_await std::move(run));
            } catch (...) {
                state->onFailure(std::current_exception());
            }
            if (result && generation == state->generation)
                state->onResult(std::move(*result));
        }
        state->running = false;
    }

    std::shared_ptr<State> m_state;
};

} // namespace reactive
