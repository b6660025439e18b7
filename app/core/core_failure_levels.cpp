#include "app/core/core_failure_levels.h"

#include "app/core/core_method_exception.h"

#include <initializer_list>
#include <string>

namespace core {

namespace {

bool isTimeout(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const CoreTimeoutException&) {
        return true;
    } catch (...) {
        return false;
    }
}

bool hasCode(std::exception_ptr error, std::initializer_list<const char*> codes)
{
    try {
        std::rethrow_exception(error);
    } catch (const CoreMethodException& exception) {
        for (const char* code : codes)
            if (exception.code() == code)
                return true;
    } catch (...) {
    }
    return false;
}

} // namespace

models::LogLevel coreFailureLogLevel(std::exception_ptr error)
{
    return isTimeout(error) || isTransportFailure(error) ? models::LogLevel::Debug
                                                         : models::LogLevel::Warning;
}

bool isTransportFailure(std::exception_ptr error)
{
    return error &&
           hasCode(error, {"transport_disconnected", "transport_error", "core_unavailable"});
}

bool isNoAnswerFailure(std::exception_ptr error)
{
    return error && (isTimeout(error) || hasCode(error, {"no_response", "core_unavailable"}));
}

bool isCoreGoneFailure(std::exception_ptr error)
{
    return isNoAnswerFailure(error) || (error && hasCode(error, {"service_refused"}));
}

} // namespace core
