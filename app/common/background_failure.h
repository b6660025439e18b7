#pragma once

#include <exception>
#include <string>

namespace common {

// The text of a caught error: its message, or a fixed text for errors that carry none.
[[nodiscard]] std::string errorText(const std::exception_ptr& error);

// Logs a failure of work nobody awaits at warning level: the prefix, then the error's text.
void reportFailure(const std::string& prefix, const std::exception_ptr& error);

} // namespace common
