#pragma once

#include <exception>
#include <functional>
#include <string>

namespace reactive {

// A failure that no caller was waiting for: a spawned task, a listener, a microtask.
struct Failure {
    std::string label;
    std::string error;
    std::string trace;
    // The failure itself, for sinks that pass it on.
    std::exception_ptr exception;

    // "label ===> error", then the trace on the following lines.
    [[nodiscard]] std::string text() const;
};

using FailureSink = std::function<void(const Failure&)>;

// Where unawaited failures go. The default writes Failure::text() to stderr; the application's
// logger installs itself here at start-up. Passing an empty function restores the default.
void setFailureSink(FailureSink sink);
// The sink in place, so that a newer one can pass failures on to it.
[[nodiscard]] FailureSink failureSink();

// The text of a caught error: its message, or a fixed text for errors that carry none.
[[nodiscard]] std::string describeError(const std::exception_ptr& error);

// Describes the exception (what() of a std::exception) and hands it to the sink.
void reportFailure(std::string label, std::exception_ptr error, std::string trace);

// Runs fn, reporting anything it throws under label; for callbacks nobody awaits.
void runReportingFailure(const char* label, const std::function<void()>& fn);

} // namespace reactive
