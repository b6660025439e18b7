#include "app/common/compact_number.h"
#include "app/common/random_string.h"
#include "app/common/text_utilities.h"
#include "app/common/unique_label.h"

#include <gtest/gtest.h>

#include <set>

namespace common {
namespace {

using Texts = std::vector<std::string>;

TEST(TextUtilities, SplitsEntriesOnlyIntoSeveralPieces)
{
    EXPECT_EQ(splitEntries("a, b;c"), (Texts{"a", "b", "c"}));
    EXPECT_EQ(splitEntries("word"), (Texts{"word"}));
    EXPECT_EQ(splitEntries(" word; "), (Texts{" word; "}));
}

TEST(TextUtilities, CutsTextsAtDotsPathsAndCodePoints)
{
    EXPECT_EQ(stripAfterFirstDot("name.yaml.bak"), "name");
    EXPECT_EQ(stripAfterFirstDot(".hidden"), ".hidden");
    EXPECT_EQ(stripAfterFirstDot("plain"), "plain");
    EXPECT_EQ(lastPathSegment("https://a.example/files/rules.yaml/?x=1"), "rules.yaml");
    EXPECT_EQ(lastPathSegment("https://a.example"), "");
    EXPECT_EQ(lastPathSegment("http://[::1"), "");
    EXPECT_EQ(takeCodePoints("a\u00e9\U0001F600b", 3), "a\u00e9\U0001F600");
    EXPECT_EQ(takeCodePoints("a\u00e9\U0001F600b", 2), "a\u00e9");
    EXPECT_EQ(firstNonBlank("  ", {"", " b "}), "b");
    EXPECT_EQ(firstNonBlank(" a ", {"b"}), "a");
    EXPECT_TRUE(isParsableUri("https://a.example/x"));
    EXPECT_FALSE(isParsableUri("http://[::1"));
    EXPECT_TRUE(isParsableUri("ftp://mirror.example"));
    EXPECT_FALSE(isParsableUri("file:///etc/hosts"));
    EXPECT_FALSE(isParsableUri("https://"));
    EXPECT_FALSE(isParsableUri("probe.example/generate_204"));
}

TEST(TextUtilities, OffersTheNextFreeLabel)
{
    struct Case {
        const char* name;
        std::string label;
        std::set<std::string> taken;
        std::string expected;
    };
    const std::string seventy(70, 'x');
    const Case cases[] = {
        {"free label", " Home ", {}, "Home"},
        {"blank falls back", "  ", {}, "Fallback"},
        {"counter continues", "Work(3)", {"Work(3)"}, "Work(4)"},
        {"counter appended directly", "Work", {"Work", "Work(1)"}, "Work(2)"},
        {"long label cut before the test", seventy, {}, std::string(64, 'x')},
        {"long label leaves room for the counter",
         seventy,
         {std::string(64, 'x')},
         std::string(61, 'x') + "(1)"},
        {"cut never splits a code point",
         std::string(63, 'x') + "\u00e9\u00e9",
         {std::string(63, 'x') + "\u00e9"},
         std::string(61, 'x') + "(1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(uniqueLabel(c.label, "Fallback",
                              [&](const std::string& label) { return c.taken.contains(label); }),
                  c.expected);
    }
}

TEST(TextUtilities, RandomStringsUseLettersAndDigits)
{
    const std::string text = randomString(32);
    EXPECT_EQ(text.size(), 32u);
    EXPECT_EQ(
        text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
        std::string::npos);
    EXPECT_NE(randomString(32), text);
}

TEST(TextUtilities, FormatsCompactNumbers)
{
    EXPECT_EQ(formatCompactNumber(999), "999");
    EXPECT_EQ(formatCompactNumber(1'234), "1.2K");
    EXPECT_EQ(formatCompactNumber(35'000'000), "35M");
}

} // namespace
} // namespace common
