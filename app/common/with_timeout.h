#pragma once

#include "reactive/timer_service.h"

#include <QCoroTask>

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace common {

inline constexpr reactive::Milliseconds kDefaultTimeout = std::chrono::minutes(3);

namespace detail {

// Who finished first: the task (with its value or error) or the timer.
template <typename T>
struct TimeoutRace {
    bool settled = false;
    bool timedOut = false;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;

    void settle()
    {
        settled = true;
        if (waiter)
            std::exchange(waiter, nullptr).resume();
    }
};

// Holds the race by pointer: the compiler may copy an awaiter, and every copy must reach the
// one race.
template <typename T>
struct TimeoutRaceAwaiter {
    TimeoutRace<T>* race;

    bool await_ready() const noexcept { return race->settled; }
    void await_suspend(std::coroutine_handle<> handle) { race->waiter = handle; }
    void await_resume() const noexcept {}
};

template <typename T>
QCoro::Task<void> feedRace(QCoro::Task<T> task, std::shared_ptr<TimeoutRace<T>> race)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            race->value.emplace(true);
        } else {
            race->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        race->error = std::current_exception();
    }
    if (!race->settled)
        race->settle();
}

} // namespace detail

// The task's result, or when it has not completed within the time-out (three minutes when
// none is given), the fallback's result. A task error before the time-out is passed on. A
// task that times out runs on unobserved; its late result is dropped.
template <typename T>
QCoro::Task<T> withTimeout(QCoro::Task<T> task, reactive::TimerService& timers,
                           std::optional<reactive::Milliseconds> timeout,
                           std::function<T()> fallback)
{
    auto race = std::make_shared<detail::TimeoutRace<T>>();
    // Detached: it frees itself when the task ends, even after a time-out.
    detail::feedRace(std::move(task), race);
    reactive::TimerHandle timer;
    if (!race->settled) {
        timer = timers.schedule(timeout.value_or(kDefaultTimeout), [race] {
            race->timedOut = true;
            race->settle();
        });
    }
    co_await detail::TimeoutRaceAwaiter<T>{race.get()};
    if (race->timedOut)
        co_return fallback();
    if (race->error)
        std::rethrow_exception(race->error);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*race->value);
}

} // namespace common
