#include "app/common/background_failure.h"

#include "app/common/common_print.h"

namespace common {

std::string errorText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

void reportFailure(const std::string& prefix, const std::exception_ptr& error)
{
    commonPrint().log(prefix + errorText(error), models::LogLevel::Warning);
}

} // namespace common
