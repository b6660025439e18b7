#pragma once

#include <string>
#include <string_view>

namespace common {

// The MD5 digest of the text's UTF-8 bytes as 32 lower-case hex digits.
[[nodiscard]] std::string md5Hex(std::string_view text);

} // namespace common
