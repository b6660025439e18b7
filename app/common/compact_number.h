#pragma once

#include <cstdint>
#include <string>

namespace common {

// The short compact form of the "en" locale: 999, 1.2K, 35M.
[[nodiscard]] std::string formatCompactNumber(std::int64_t value);

} // namespace common
