#include "app/l10n/intl/plural_form.h"

#include "app/l10n/intl/catalog_entry.h"
#include "app/l10n/intl/plural_count.h"

#include <gtest/gtest.h>

#include <optional>

namespace l10n {
namespace {

TEST(PluralForm, TakesTheFormOfTheCountsCategory)
{
    constexpr CatalogEntry english{.key = "k", .text = "{0} years", .one = "{0} year"};
    constexpr CatalogEntry russian{
        .key = "k", .text = "other", .one = "one", .few = "few", .many = "many"};
    constexpr CatalogEntry arabic{.key = "k", .text = "other", .zero = "zero", .two = "two"};
    constexpr CatalogEntry slovenian{.key = "k", .text = "other", .one = "one", .few = "few"};
    constexpr CatalogEntry plain{.key = "k", .text = "text"};
    struct Case {
        const char* name;
        const CatalogEntry& entry;
        const char* locale;
        std::optional<PluralCount> count;
        std::string_view expected;
    };
    const Case cases[] = {
        {"no count", english, "en", std::nullopt, "{0} years"},
        {"one", english, "en", 1, "{0} year"},
        {"one held as fraction", english, "en", 1.0, "{0} year"},
        {"zero is other in English", english, "en", 0, "{0} years"},
        {"category without a form falls back to other", english, "es", 1000000, "{0} years"},
        {"zero is one in French", english, "fr", 0, "{0} year"},
        {"Russian one", russian, "ru", 21, "one"},
        {"Russian few", russian, "ru", 22, "few"},
        {"Russian many", russian, "ru", 11, "many"},
        {"Russian fraction", russian, "ru", 1.5, "other"},
        {"exactly one wins over the category", russian, "ru", 1.0, "one"},
        {"Arabic zero", arabic, "ar", 0, "zero"},
        {"Arabic two", arabic, "ar", 2, "two"},
        {"Arabic one has no form", arabic, "ar", 1, "other"},
        {"two takes few before other", slovenian, "sl", 2, "few"},
        {"entry without forms", plain, "ru", 5, "text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PluralCount* count = c.count ? &*c.count : nullptr;
        EXPECT_EQ(pluralForm(c.entry, count, c.locale), c.expected);
    }
}

} // namespace
} // namespace l10n
