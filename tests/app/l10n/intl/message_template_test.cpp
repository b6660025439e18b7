#include "app/l10n/intl/message_template.h"
#include "app/l10n/intl/plural_count.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace l10n {
namespace {

TEST(MessageTemplate, FillsPlaceholdersAndCopiesEverythingElse)
{
    struct Case {
        const char* name;
        std::string pattern;
        std::vector<std::string> arguments;
        std::string expected;
    };
    const Case cases[] = {
        {"in order", "{0} of {1}", {"3", "10"}, "3 of 10"},
        {"reordered", "{1} 条中 {0} 条无效", {"3", "10"}, "10 条中 3 条无效"},
        {"used twice", "{0}>{1}>{0}", {"A", "B"}, "A>B>A"},
        {"empty argument keeps the spaces", "the profile {0} has", {""}, "the profile  has"},
        {"brackets around", "The [{0}] section", {"General"}, "The [General] section"},
        {"argument that is not passed", "{0} and {2}", {"a"}, "a and {2}"},
        {"not a placeholder", "{x} {10} {", {"a"}, "{x} {10} {"},
        {"argument text with braces is not filled again", "{0}{1}", {"{1}", "b"}, "{1}b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fillTemplate(c.pattern, c.arguments), c.expected);
    }
}

TEST(PluralCount, ShowsWholeNumbersWithoutFractionOrGrouping)
{
    EXPECT_EQ(PluralCount(12345).text(), "12345");
    EXPECT_EQ(PluralCount(-3).text(), "-3");
    EXPECT_EQ(PluralCount(1.0).text(), "1");
    EXPECT_TRUE(PluralCount(1.0).isOne());
    EXPECT_EQ(PluralCount(1.5).text(), "1.5");
    EXPECT_FALSE(PluralCount(1.5).isOne());
}

} // namespace
} // namespace l10n
