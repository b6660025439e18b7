#pragma once

#include "reactive/failure_report.h"
#include "reactive/stack_trace.h"

#include <QCoroTask>

#include <string>

namespace reactive {

namespace detail {
QCoro::Task<void> awaitSpawned(QCoro::Task<void> task, std::string label, StackTrace startedAt);

template <typename T>
QCoro::Task<void> discardResult(QCoro::Task<T> task)
{
    co_await std::move(task);
}
} // namespace detail

// Lets a started task run on without anyone awaiting it. A failure would otherwise vanish with
// the task, so it is reported (failure_report.h) as label, " ===> ", the error and the trace of
// the place that spawned it.
inline void spawn(QCoro::Task<void> task, std::string label)
{
    detail::awaitSpawned(std::move(task), std::move(label), StackTrace::capture());
}

template <typename T>
void spawn(QCoro::Task<T> task, std::string label)
{
    detail::awaitSpawned(detail::discardResult(std::move(task)), std::move(label),
                         StackTrace::capture());
}

} // namespace reactive
