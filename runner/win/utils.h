#pragma once

#include <string>
#include <vector>

namespace runner {

// The process's command line as the shell splits it, without the program name, each argument
// as UTF-8; one that cannot be converted (an unpaired surrogate) stays in place as "".
[[nodiscard]] std::vector<std::string> command_line_arguments_utf8();

// One null-terminated UTF-16 string as UTF-8; null or unconvertible input gives "".
[[nodiscard]] std::string utf8_from_wide(const wchar_t* wide);

// Creates a console and points the standard streams at it.
void attach_debug_console();

} // namespace runner
