/*
 * Turns a failed database write or read-back into one warning line in the log, and tells a full
 * disk from other errors by rethrowing the stored exception and comparing its code.
 */
#include "app/database/holders/write_failure.h"

#include "app/common/common_codes.h"
#include "app/common/common_print.h"
#include "app/database/sql/database_exception.h"

#include "reactive/failure_report.h"

namespace database {

bool isDiskFull(const std::exception_ptr& error)
{
    // An exception_ptr does not show its type, so the error is thrown again and sorted by the
    // catch clauses. The pointer must not be null, as std::rethrow_exception requires.
    try {
        std::rethrow_exception(error);
    } catch (const DatabaseException& failure) {
        return failure.code() == common::codes::kDiskFull.code;
    } catch (...) {
        return false;
    }
}

void logOptimisticFailure(std::exception_ptr error, const reactive::StackTrace& trace)
{
    // A full disk is no fault of the code that wrote, so where it wrote from says nothing.
    const std::string where = isDiskFull(error) ? std::string() : ", " + trace.text();
    common::commonPrint().log(
        "Optimistic database write failed: " + reactive::describeError(error) + where,
        models::LogLevel::Warning);
}

void reportRereadFailure(std::exception_ptr error, const reactive::StackTrace& trace)
{
    common::commonPrint().log("Database read-back failed: " + reactive::describeError(error) +
                                  ", " + trace.text(),
                              models::LogLevel::Warning);
}

} // namespace database
