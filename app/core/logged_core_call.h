#pragma once

#include "app/common/common_print.h"
#include "app/core/core_failure_levels.h"

#include "reactive/failure_report.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace core {

// What a logged core call answers: its value, or none; for a call without a value, whether it
// went through.
template <typename T>
using LoggedCoreAnswer = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

// A core call whose failure its caller only logs, as a poll does whose next round is the
// retry: its answer, or none once the failure is logged as "what: reason" at the level the
// failure calls for. The log is skipped when wanted says no, as a caller whose logger is gone
// with it does; an empty test always holds.
template <typename T>
QCoro::Task<LoggedCoreAnswer<T>> loggedCoreCall(QCoro::Task<T> call, common::CommonPrint* logger,
                                                std::string what, std::function<bool()> wanted = {})
{
    std::exception_ptr error;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(call);
            co_return true;
        } else {
            co_return co_await std::move(call);
        }
    } catch (...) {
        error = std::current_exception();
    }
    if (logger && (!wanted || wanted()))
        logger->log(what + ": " + reactive::describeError(error), coreFailureLogLevel(error));
    co_return LoggedCoreAnswer<T>{};
}

} // namespace core
