#include "app/database/holders/write_failure.h"

#include "app/common/common_print.h"

#include "reactive/failure_report.h"

namespace database {

void logOptimisticFailure(std::exception_ptr error, const reactive::StackTrace& trace)
{
    common::commonPrint().log(
        "Optimistic database write failed: " + reactive::describeError(error) + ", " + trace.text(),
        models::LogLevel::Warning);
}

void reportRereadFailure(std::exception_ptr error, const reactive::StackTrace& trace)
{
    common::commonPrint().log("Database read-back failed: " + reactive::describeError(error) +
                                  ", " + trace.text(),
                              models::LogLevel::Warning);
}

} // namespace database
