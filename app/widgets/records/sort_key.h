#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace widgets {

// What a column sorts by: numbers by value (times as microseconds), texts by their bytes. One
// column always gives the same alternative.
using SortKey = std::variant<std::int64_t, double, std::string>;

} // namespace widgets
