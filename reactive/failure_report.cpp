/*
 * Passes errors that no caller can receive to one process-wide sink, as text plus the original
 * exception.
 */
#include "reactive/failure_report.h"

#include "reactive/stack_trace.h"

#include <cstdio>

namespace reactive {

namespace {

void writeToStderr(const Failure& failure)
{
    const std::string text = failure.text() + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

FailureSink& currentSink()
{
    // Created on first use, so a failure reported during static initialisation still finds a sink.
    static FailureSink sink = writeToStderr;
    return sink;
}

} // namespace

std::string describeError(const std::exception_ptr& error)
{
    try {
        // Rethrowing gives access to the type behind the pointer, which must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

std::string Failure::text() const
{
    std::string text = label + " ===> " + error;
    if (!trace.empty())
        text += '\n' + trace;
    return text;
}

void setFailureSink(FailureSink sink)
{
    currentSink() = sink ? std::move(sink) : FailureSink(writeToStderr);
}

FailureSink failureSink()
{
    // Returned by value, so the caller's copy stays usable after setFailureSink replaces the
    // original.
    return currentSink();
}

void reportFailure(std::string label, std::exception_ptr error, std::string trace)
{
    currentSink()(Failure{std::move(label), describeError(error), std::move(trace), error});
}

void runReportingFailure(const char* label, const std::function<void()>& fn)
{
    try {
        fn();
    } catch (...) {
        reportFailure(label, std::current_exception(), StackTrace::capture().text());
    }
}

} // namespace reactive
