/*
 * Checks the plural category picked for a locale name and a number, one table row at a time, with
 * a trace that names the failing row.
 */
#include "app/l10n/intl/plural_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace l10n {
namespace {

TEST(PluralRules, FollowTheRulesOfEachLanguage)
{
    struct Case {
        const char* name;
        const char* locale;
        double number;
        std::string expected;
    };
    // The category can depend on size as well as on one: Spanish 1000000 is "many". A locale
    // without rules falls back to "other".
    const Case cases[] = {
        {"English one", "en", 1, "one"},
        {"English zero", "en", 0, "other"},
        {"English with region", "en_US", 1, "one"},
        {"English fraction", "en", 1.5, "other"},
        {"Spanish one", "es", 1, "one"},
        {"Spanish millions", "es", 1000000, "many"},
        {"French zero is one", "fr", 0, "one"},
        {"Chinese never changes", "zh_CN", 1, "other"},
        {"locale without rules", "xx", 1, "other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pluralCategory(c.locale, c.number), c.expected);
    }
}

} // namespace
} // namespace l10n
