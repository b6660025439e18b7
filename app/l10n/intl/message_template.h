#pragma once

#include <span>
#include <string>
#include <string_view>

namespace l10n {

// Fills a message template: {0}, {1} and {2} become the text of that argument; everything
// else, a brace that names no argument included, is copied unchanged.
[[nodiscard]] std::string fillTemplate(std::string_view pattern,
                                       std::span<const std::string> arguments);

} // namespace l10n
