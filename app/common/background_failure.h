#pragma once

#include <exception>
#include <string>

namespace common {

// Logs a failure of work nobody awaits at warning level: the prefix, then the error's text.
void reportFailure(const std::string& prefix, const std::exception_ptr& error);

} // namespace common
