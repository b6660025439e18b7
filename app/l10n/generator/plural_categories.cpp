#include "app/l10n/generator/plural_categories.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/strenum.h>

#include <memory>
#include <string>

namespace l10n::generator {

std::set<PluralCategory> pluralCategories(std::string_view locale)
{
    std::set<PluralCategory> categories{PluralCategory::Other};
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::PluralRules> rules(
        icu::PluralRules::forLocale(icu::Locale(std::string(locale).c_str()), status));
    if (U_FAILURE(status))
        return categories;
    const std::unique_ptr<icu::StringEnumeration> keywords(rules->getKeywords(status));
    if (U_FAILURE(status))
        return categories;
    while (const char* keyword = keywords->next(nullptr, status)) {
        if (U_FAILURE(status))
            break;
        if (const auto category = pluralCategoryNamed(keyword))
            categories.insert(*category);
    }
    return categories;
}

} // namespace l10n::generator
