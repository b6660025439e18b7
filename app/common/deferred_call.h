#pragma once

#include "app/common/function_tag.h"

#include <QCoroTask>

#include <concepts>
#include <functional>
#include <type_traits>

namespace common {

// A function the debouncer or throttler runs later: plain, or a coroutine whose completion
// is awaited so that a late failure is reported as well.
class DeferredCall final {
public:
    template <std::invocable Function>
    DeferredCall(Function function) // NOLINT: implicit, so callers pass lambdas directly
    {
        if constexpr (std::is_same_v<std::invoke_result_t<Function&>, QCoro::Task<void>>)
            m_function = std::move(function);
        else
            m_function = [function = std::move(function)]() mutable { return runPlain(function); };
    }

    // Runs the call; a failure, now or later, is logged at warning level under the tag and
    // never reaches the caller.
    void run(FunctionTag tag) const;

private:
    static QCoro::Task<void> runPlain(std::function<void()> function);

    std::function<QCoro::Task<void>()> m_function;
};

} // namespace common
