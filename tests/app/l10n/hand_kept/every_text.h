#pragma once

#include "app/l10n/intl/plural_count.h"

#include <span>
#include <string>
#include <vector>

namespace l10n {

// The text of every accessor of `l`, each parameterised one called with fixed arguments and,
// where it takes a count, once for each of `counts`.
template <class Localizations>
std::vector<std::string> everyText(const Localizations& l, std::span<const PluralCount> counts);

} // namespace l10n
