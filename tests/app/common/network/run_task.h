#pragma once

#include <QCoreApplication>
#include <QCoroTask>

#include <exception>
#include <optional>

namespace network_test {

template <typename T>
struct Outcome {
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
};

template <typename T>
QCoro::Task<void> collect(QCoro::Task<T> task, Outcome<T>* outcome)
{
    try {
        outcome->value.emplace(co_await std::move(task));
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

// The task's result, or its error rethrown, after running the event loop until it ends.
template <typename T>
T resultOf(QCoro::Task<T> task)
{
    Outcome<T> outcome;
    QCoro::Task<void> collecting = collect(std::move(task), &outcome);
    while (!outcome.done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    return std::move(*outcome.value);
}

inline QCoro::Task<bool> completion(QCoro::Task<void> task)
{
    co_await std::move(task);
    co_return true;
}

inline void resultOf(QCoro::Task<void> task)
{
    resultOf(completion(std::move(task)));
}

// The error the task fails with; a task that succeeds fails the caller's expectation.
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

} // namespace network_test
