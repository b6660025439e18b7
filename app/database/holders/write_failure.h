#pragma once

#include "reactive/stack_trace.h"

#include <exception>
#include <functional>

namespace database {

// Told of an optimistic write that failed and was rolled back; the error goes no further.
using WriteFailureReporter =
    std::function<void(std::exception_ptr error, const reactive::StackTrace& trace)>;

// Whether the write failed because the disk had no room: "disk_full".
[[nodiscard]] bool isDiskFull(const std::exception_ptr& error);

// Logs "Optimistic database write failed: <error>, <trace>" at warning level, without the trace
// for a full disk. The stores'
// default: the database knows no screen, so the application passes a reporter that also
// tells the user (presentation's writeFailureBanner).
void logOptimisticFailure(std::exception_ptr error, const reactive::StackTrace& trace);

// Logs "Database read-back failed: <error>, <trace>" at warning level; no banner.
void reportRereadFailure(std::exception_ptr error, const reactive::StackTrace& trace);

} // namespace database
