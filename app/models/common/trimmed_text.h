#pragma once

#include <string>
#include <string_view>

namespace models {

// The text without the ASCII white space (space, tab, line feed, vertical tab, form feed,
// carriage return) at either end; a view into text.
[[nodiscard]] std::string_view trimmedView(std::string_view text);

// The same, as a text of its own.
[[nodiscard]] std::string trimmed(std::string_view text);

} // namespace models
