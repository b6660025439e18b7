#pragma once

#include <string_view>

namespace l10n {

struct CatalogEntry;
class PluralCount;

// The form of `entry` that shows `count`. Without a count, the entry's text. A count of
// exactly 1 (1.0 too) takes a given one-form even where the language files 1 under another
// category; any other count takes the form of its CLDR category under the rules of
// `pluralLocale`; a count in the category "two" without a two-form takes the few-form; any
// category left without a form takes the "other" form.
[[nodiscard]] std::string_view pluralForm(const CatalogEntry& entry, const PluralCount* count,
                                          std::string_view pluralLocale);

} // namespace l10n
