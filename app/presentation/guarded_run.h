#pragma once

#include "app/presentation/dialogs.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace presentation {

struct GuardOptions {
    std::function<void()> onStart;
    std::function<void()> onEnd;
    // A failure shows as an error banner; otherwise as a dialog.
    bool silence = true;
    std::optional<std::string> title;
};

// Logs the failure and shows its localized text through the dialogs.
QCoro::Task<void> presentFailure(std::exception_ptr error, const GuardOptions& options,
                                 Dialogs& dialogs);

// What a guarded task answers: its value, or none when it failed (true/false for a task
// without a value).
template <typename T>
using Guarded = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

// Runs the task and turns its failure into a log line and a banner or dialog, so that the
// caller only sees whether it succeeded. onEnd runs exactly once, also when presenting the
// failure fails, which is then passed on.
template <typename T>
QCoro::Task<Guarded<T>> guardedRun(QCoro::Task<T> task, Dialogs& dialogs, GuardOptions options = {})
{
    if (options.onStart)
        options.onStart();
    std::exception_ptr failure;
    try {
        Guarded<T> result{};
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            result = true;
        } else {
            result = co_await std::move(task);
        }
        if (options.onEnd)
            options.onEnd();
        co_return result;
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        co_await presentFailure(failure, options, dialogs);
    } catch (...) {
        if (options.onEnd)
            options.onEnd();
        throw;
    }
    if (options.onEnd)
        options.onEnd();
    co_return Guarded<T>{};
}

} // namespace presentation
