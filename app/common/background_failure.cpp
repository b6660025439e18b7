/*
 * Logs the prefix and the error's text joined as they are, so any separator belongs in the prefix.
 */
#include "app/common/background_failure.h"

#include "app/common/common_print.h"

#include "reactive/failure_report.h"

namespace common {

void reportFailure(const std::string& prefix, const std::exception_ptr& error)
{
    commonPrint().log(prefix + reactive::describeError(error), models::LogLevel::Warning);
}

} // namespace common
