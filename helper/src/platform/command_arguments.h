#pragma once

#include <string>
#include <vector>

namespace helper {

// The program's arguments as UTF-8, its own path dropped (on Windows split from the wide command
// line by the system's rules, unpaired surrogates replaced).
[[nodiscard]] std::vector<std::string> commandArguments(int argc, char** argv);

} // namespace helper
