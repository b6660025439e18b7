#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace models {

// Decodes "%XX" escapes byte for byte; "+" stays "+". Empty when an escape is cut short or
// not hexadecimal, so that each caller decides what malformed text means to it.
[[nodiscard]] std::optional<std::string> decodePercentEscapes(std::string_view text);

} // namespace models
