/*
 * Passes the error to the state layer along with the stack captured inside this call, as text.
 */
#include "toolkit/foundation/error_reporter.h"

#include "reactive/failure_report.h"
#include "reactive/stack_trace.h"

namespace toolkit {

void reportError(std::string library, std::exception_ptr error)
{
    reactive::reportFailure(std::move(library), std::move(error),
                            reactive::StackTrace::capture().text());
}

} // namespace toolkit
