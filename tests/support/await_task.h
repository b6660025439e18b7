#pragma once

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace test_support {

// A task started now whose outcome a test collects later, after moving a virtual clock.
template <typename T>
struct Pending {
    bool done = false;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;

    // The value, or the task's exception rethrown.
    auto get()
    {
        if (!done)
            throw std::runtime_error("task has not finished");
        if (error)
            std::rethrow_exception(error);
        if constexpr (!std::is_void_v<T>)
            return *value;
    }
};

namespace detail {
template <typename T>
QCoro::Task<void> drive(std::shared_ptr<Pending<T>> pending, QCoro::Task<T> task)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            pending->value = true;
        } else {
            pending->value = co_await std::move(task);
        }
    } catch (...) {
        pending->error = std::current_exception();
    }
    pending->done = true;
}
} // namespace detail

template <typename T>
std::shared_ptr<Pending<T>> start(QCoro::Task<T> task)
{
    auto pending = std::make_shared<Pending<T>>();
    detail::drive(pending, std::move(task));
    return pending;
}

// Runs the event loop until condition holds or the real-time limit passes. The loop runs at
// least once before the limit is looked at: a loaded machine may stall this thread past a short
// limit before it ever got to what was already posted.
inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (elapsed.elapsed() > limit.count())
            return condition();
        QThread::msleep(1);
    }
    return true;
}

// Like waitUntil, but a time-out throws, failing the test from any helper function.
inline void processUntil(const std::function<bool()>& condition,
                         std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    if (!waitUntil(condition, limit))
        throw std::runtime_error("timed out waiting for the event loop");
}

// Lets the event loop run for a short real time, to show that nothing more happens.
inline void settle(std::chrono::milliseconds duration = std::chrono::milliseconds(150))
{
    waitUntil([] { return false; }, duration);
}

// Runs task to completion on the event loop and returns its value (or rethrows).
template <typename T>
auto resultOf(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    auto pending = start(std::move(task));
    const bool finished = waitUntil([&] { return pending->done; }, limit);
    EXPECT_TRUE(finished) << "task did not finish in time";
    return pending->get();
}

// The error the task fails with, or null when it succeeds.
template <typename T>
std::exception_ptr errorOf(QCoro::Task<T> task)
{
    try {
        resultOf(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

} // namespace test_support
