#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace common {

namespace detail {

template <typename Result>
struct BackgroundOutcome {
    std::optional<Result> value;
    std::exception_ptr error;
};

template <>
struct BackgroundOutcome<void> {
    std::exception_ptr error;
};

} // namespace detail

// Runs function(input) on a background worker and resumes the caller on its own thread with
// the result, or rethrows the function's own error there. The worker shares nothing with the
// caller: it gets a copy of the function and the input, and the result is handed back by
// value, so the function must touch no state of the calling thread.
template <typename Function, typename Input,
          typename Result = std::invoke_result_t<Function&, Input&&>>
QCoro::Task<Result> runInBackground(Function function, Input input)
{
    // Errors travel as exception_ptr so the caller sees the original type, not Qt's wrapper.
    auto work = [function = std::move(function), input = std::move(input)]() mutable {
        detail::BackgroundOutcome<Result> outcome;
        try {
            if constexpr (std::is_void_v<Result>)
                function(std::move(input));
            else
                outcome.value.emplace(function(std::move(input)));
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    };
    detail::BackgroundOutcome<Result> outcome = co_await QtConcurrent::run(std::move(work));
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<Result>)
        co_return std::move(*outcome.value);
}

} // namespace common
