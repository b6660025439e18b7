#pragma once

#include "app/common/common_print.h"
#include "app/core/core_failure_levels.h"

#include "reactive/failure_report.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace core {

// A core call whose failure its caller only logs, as a poll does whose next round is the
// retry: its value, or none once the failure is logged as "what: reason" at the level the
// failure calls for. The log is skipped when wanted says no, as a caller whose logger is gone
// with it does; an empty test always holds.
template <typename T>
QCoro::Task<std::optional<T>> loggedCoreCall(QCoro::Task<T> call, common::CommonPrint* logger,
                                             std::string what, std::function<bool()> wanted = {})
{
    std::exception_ptr error;
    try {
        co_return co_await std::move(call);
    } catch (...) {
        error = std::current_exception();
    }
    if (logger && (!wanted || wanted()))
        logger->log(what + ": " + reactive::describeError(error), coreFailureLogLevel(error));
    co_return std::nullopt;
}

} // namespace core
