#include "app/l10n/intl/plural_form.h"

#include "app/l10n/intl/catalog_entry.h"
#include "app/l10n/intl/plural_count.h"
#include "app/l10n/intl/plural_rules.h"

namespace l10n {

std::string_view pluralForm(const CatalogEntry& entry, const PluralCount* count,
                            std::string_view pluralLocale)
{
    if (!count)
        return entry.text;
    if (count->isOne() && !entry.one.empty())
        return entry.one;
    const std::string category = pluralCategory(pluralLocale, count->value());
    std::string_view form = entry.form(category);
    // Catalogs write no two-forms; where a language has a dual, its plural for small numbers
    // is the nearer fit than the general form.
    if (form.empty() && category == "two")
        form = entry.few;
    return form.empty() ? entry.text : form;
}

} // namespace l10n
