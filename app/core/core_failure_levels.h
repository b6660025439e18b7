#pragma once

#include "app/models/common/log.h"

#include <exception>

namespace core {

// How loudly a failed core call is logged: debug for a time-out and for a core that is simply
// not there, warning for everything else.
[[nodiscard]] models::LogLevel coreFailureLogLevel(std::exception_ptr error);
// The core is not connected or the pipe broke.
[[nodiscard]] bool isTransportFailure(std::exception_ptr error);
// The core did not answer at all.
[[nodiscard]] bool isNoAnswerFailure(std::exception_ptr error);
// The core is gone: it did not answer, or the helper refused to run it.
[[nodiscard]] bool isCoreGoneFailure(std::exception_ptr error);

} // namespace core
