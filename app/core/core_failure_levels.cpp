#include "app/core/core_failure_levels.h"

#include "app/core/core_codes.h"
#include "app/models/record/coded_exception.h"

#include <initializer_list>
#include <string>

namespace core {

namespace {

// Whether a failure of a core call carries one of the core's codes. A code another library
// happens to share is not the core's.
bool hasCode(std::exception_ptr error, std::initializer_list<const records::CodeEntry*> codes)
{
    try {
        std::rethrow_exception(error);
    } catch (const records::CodedException& exception) {
        for (const records::CodeEntry* code : codes)
            if (exception.code() == code->code && exception.owner() == code->owner)
                return true;
    } catch (...) {
    }
    return false;
}

bool isTimeout(std::exception_ptr error)
{
    return hasCode(error, {&codes::kTimeout});
}

} // namespace

models::LogLevel coreFailureLogLevel(std::exception_ptr error)
{
    return isTimeout(error) || isTransportFailure(error) ? models::LogLevel::Debug
                                                         : models::LogLevel::Warning;
}

bool isTransportFailure(std::exception_ptr error)
{
    return error && hasCode(error, {&codes::kTransportDisconnected, &codes::kTransportError,
                                    &codes::kCoreUnavailable, &codes::kCoreNotStarted});
}

bool isNoAnswerFailure(std::exception_ptr error)
{
    return error &&
           (isTimeout(error) || hasCode(error, {&codes::kNoResponse, &codes::kCoreUnavailable,
                                                &codes::kCoreNotStarted}));
}

bool isCoreGoneFailure(std::exception_ptr error)
{
    return isNoAnswerFailure(error) || (error && hasCode(error, {&codes::kServiceRefused}));
}

} // namespace core
