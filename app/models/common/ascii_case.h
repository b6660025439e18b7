#pragma once

#include <string>
#include <string_view>

namespace models {

// The text with its ASCII letters in one case; every other byte, UTF-8 included, stays as it
// is, whatever the process locale.
[[nodiscard]] std::string lowerAscii(std::string_view text);
[[nodiscard]] std::string upperAscii(std::string_view text);

} // namespace models
