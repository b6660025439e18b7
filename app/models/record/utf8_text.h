#pragma once

#include <cstddef>
#include <string_view>

namespace records {

// The length of the well-formed UTF-8 character starting at text[at], or 0 when none starts
// there: overlong forms, surrogates and code points past U+10FFFF are not characters.
[[nodiscard]] std::size_t utf8CharacterLength(std::string_view text, std::size_t at);

[[nodiscard]] bool isValidUtf8(std::string_view text);

} // namespace records
