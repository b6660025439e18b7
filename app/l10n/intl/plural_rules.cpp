#include "app/l10n/intl/plural_rules.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>

namespace l10n {

namespace {

// Rules are built once per locale name; the program asks from the UI thread only.
const icu::PluralRules* rulesFor(std::string_view localeName)
{
    static std::map<std::string, std::unique_ptr<icu::PluralRules>, std::less<>> cache;
    if (const auto it = cache.find(localeName); it != cache.end())
        return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> rules(
        icu::PluralRules::forLocale(icu::Locale(std::string(localeName).c_str()), status));
    if (U_FAILURE(status))
        rules.reset();
    return cache.emplace(std::string(localeName), std::move(rules)).first->second.get();
}

} // namespace

std::string pluralCategory(std::string_view localeName, double number)
{
    const icu::PluralRules* rules = rulesFor(localeName);
    if (!rules)
        return "other";
    std::string category;
    rules->select(number).toUTF8String(category);
    return category;
}

} // namespace l10n
