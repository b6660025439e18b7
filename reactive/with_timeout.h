#pragma once

#include "reactive/outcome.h"
#include "reactive/shared_completer.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace reactive {

inline constexpr Milliseconds kDefaultTimeout = std::chrono::minutes(3);

namespace detail {

// Who finished first: the task (with its value or error) or the timer. The first to settle
// wins; the caller resumes from the microtask queue, never inside the task's completion or
// the timer's callback.
template <typename T>
struct TimeoutRace {
    SharedCompleter<void> settled;
    bool timedOut = false;
    Outcome<T> outcome;
};

template <typename T>
QCoro::Task<void> feedRace(QCoro::Task<T> task, std::shared_ptr<TimeoutRace<T>> race)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            auto none = [] {};
            race->outcome.capture(none);
        } else {
            T value = co_await std::move(task);
            auto result = [&value]() -> T { return std::move(value); };
            race->outcome.capture(result);
        }
    } catch (...) {
        race->outcome.setError(std::current_exception());
    }
    race->settled.complete();
}

} // namespace detail

// The task's result, or when it has not completed within the time-out (three minutes when
// none is given), the fallback's result. A task error before the time-out is passed on. A
// task that times out runs on unobserved; its late result is dropped.
template <typename T>
QCoro::Task<T> withTimeout(QCoro::Task<T> task, TimerService& timers,
                           std::optional<Milliseconds> timeout, std::function<T()> fallback)
{
    auto race = std::make_shared<detail::TimeoutRace<T>>();
    // Detached: it frees itself when the task ends, even after a time-out.
    detail::feedRace(std::move(task), race);
    TimerHandle timer;
    if (!race->settled.isCompleted()) {
        timer = timers.schedule(timeout.value_or(kDefaultTimeout), [race] {
            if (race->settled.isCompleted())
                return;
            race->timedOut = true;
            race->settled.complete();
        });
    }
    const SharedCompleter<void> settled = race->settled;
    co_await settled;
    if (race->timedOut)
        co_return fallback();
    co_return race->outcome.take();
}

} // namespace reactive
