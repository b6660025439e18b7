#pragma once

#include <string>
#include <string_view>

namespace l10n {

// The plural category ("zero", "one", "two", "few", "many" or "other") of `number` under the
// CLDR rules of the locale named `localeName`. A locale without rules of its own counts
// every number as "other".
[[nodiscard]] std::string pluralCategory(std::string_view localeName, double number);

} // namespace l10n
