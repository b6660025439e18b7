#pragma once

#include <string>

namespace common {

// The current time in microseconds since the epoch followed by eight random lower-case
// letters: unique enough for temporary file names, even within one microsecond.
[[nodiscard]] std::string uniqueSuffix();

} // namespace common
