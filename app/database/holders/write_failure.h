#pragma once

#include "reactive/stack_trace.h"

#include <exception>
#include <functional>

namespace database {

// Told of an optimistic write that failed and was rolled back; the error goes no further.
using WriteFailureReporter =
    std::function<void(std::exception_ptr error, const reactive::StackTrace& trace)>;

// Logs "Optimistic database write failed: <error>, <trace>" at warning level and shows the
// error banner "Failed to save the change; it has been rolled back" (in the current language;
// no banner before the first language load, when nothing is on screen).
void reportOptimisticFailure(std::exception_ptr error, const reactive::StackTrace& trace);

// Logs "Database read-back failed: <error>, <trace>" at warning level; no banner.
void reportRereadFailure(std::exception_ptr error, const reactive::StackTrace& trace);

} // namespace database
