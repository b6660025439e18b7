#pragma once

#include <string>
#include <string_view>

namespace l10n::generator {

// The enumerator of `key`: the key capitalised ("about" → "About").
[[nodiscard]] std::string enumeratorName(std::string_view key);

// The accessor of `key`: the key itself, with an underscore appended when C++ reserves it
// ("delete" → "delete_").
[[nodiscard]] std::string accessorName(std::string_view key);

// The name part of a locale in identifiers and file names: "ZhCn" and "zh_cn" for "zh_CN".
[[nodiscard]] std::string localeIdentifier(std::string_view locale);
[[nodiscard]] std::string localeFileName(std::string_view locale);

// `text` as a C++ string literal with the same bytes; UTF-8 passes unchanged.
[[nodiscard]] std::string stringLiteral(std::string_view text);

} // namespace l10n::generator
