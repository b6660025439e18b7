#pragma once

#include "app/l10n/generator/catalog.h"

#include <set>
#include <string_view>

namespace l10n::generator {

// The plural categories that the CLDR rules of `locale` use; "other" is always among them.
[[nodiscard]] std::set<PluralCategory> pluralCategories(std::string_view locale);

} // namespace l10n::generator
