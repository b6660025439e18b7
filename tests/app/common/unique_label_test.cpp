#include "app/common/unique_label.h"

#include <QString>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(UniqueLabel, CountsUpAndKeepsWithinSixtyFourCodeUnits)
{
    struct Case {
        const char* name;
        std::string label;
        std::optional<std::string> fallback;
        std::set<std::string> taken;
        std::string expected;
    };
    const std::string x64(64, 'x');
    const std::string emoji = "\U0001F600"; // two UTF-16 code units
    std::string emojis;
    for (int i = 0; i < 32; ++i)
        emojis += emoji;
    const Case cases[] = {
        {"free", " A ", std::nullopt, {}, "A"},
        {"first counter", "A", std::nullopt, {"A"}, "A(1)"},
        {"next counter", "A", std::nullopt, {"A", "A(1)"}, "A(2)"},
        {"counter continues", "B(7)", std::nullopt, {"B(7)"}, "B(8)"},
        {"blank before counter kept", "C (2)", std::nullopt, {"C (2)"}, "C (3)"},
        {"ten digits are no counter",
         "D(1234567890)",
         std::nullopt,
         {"D(1234567890)"},
         "D(1234567890)(1)"},
        {"free base with a counter", "E(3)", std::nullopt, {}, "E(3)"},
        {"blank label takes fallback", "  ", " F ", {}, "F"},
        {"blank everything", " ", std::nullopt, {}, ""},
        {"blank taken", "", " ", {""}, "(1)"},
        {"long label cut", std::string(70, 'x'), std::nullopt, {}, x64},
        {"room for the counter", x64, std::nullopt, {x64}, std::string(61, 'x') + "(1)"},
        {"two-digit counter",
         x64,
         std::nullopt,
         {x64, std::string(61, 'x') + "(1)", std::string(61, 'x') + "(2)",
          std::string(61, 'x') + "(3)", std::string(61, 'x') + "(4)", std::string(61, 'x') + "(5)",
          std::string(61, 'x') + "(6)", std::string(61, 'x') + "(7)", std::string(61, 'x') + "(8)",
          std::string(61, 'x') + "(9)"},
         std::string(60, 'x') + "(10)"},
        {"surrogate pairs are never split", emojis + "z", std::nullopt, {}, emojis},
        {"cut before a pair", "x" + emojis, std::nullopt, {}, "x" + emojis.substr(0, 31 * 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string result = common::uniqueLabel(
            c.label, c.fallback, [&](const std::string& label) { return c.taken.contains(label); });
        EXPECT_EQ(result, c.expected);
        EXPECT_LE(QString::fromStdString(result).size(), 64);
    }
}

} // namespace
