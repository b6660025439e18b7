/*
 * Checks how font family names are cleaned, and that systemFontFamilies reads them through a
 * reader that can be exchanged. The cleaning cases are a table; the other tests use resultOf to
 * get a plain value or exception out of the task. The reader is shared state, so a test that
 * replaces it has to put the previous one back.
 */
#include "app/common/fonts/system_font_families.h"

#include "tests/support/await_task.h"

#include <gtest/gtest.h>

#include <algorithm>

using fonts::FontFamilies;

namespace {

struct CleaningCase {
    const char* name;
    FontFamilies input;
    FontFamilies expected;
};

class CleanFontFamiliesTest : public ::testing::TestWithParam<CleaningCase> {};

TEST_P(CleanFontFamiliesTest, GivesTrimmedUniqueSortedNames)
{
    EXPECT_EQ(fonts::cleanFontFamilies(GetParam().input), GetParam().expected);
}

// Sorting ignores case: in byte order, Segoe UI would come before consolas. Names that start with
// a dot are dropped, and of names differing only in case or outer spaces the first spelling stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanFontFamiliesTest,
    ::testing::Values(
        CleaningCase{"DuplicatesAndHiddenCollapse", {"Arial", "arial ", ".SF NS Text"}, {"Arial"}},
        CleaningCase{"SortsAsLowerCase",
                     {"Segoe UI", "consolas", "Bahnschrift"},
                     {"Bahnschrift", "consolas", "Segoe UI"}},
        CleaningCase{
            "KeepsFirstSpellingTrimmed", {"  noto sans", "Noto Sans", "", "   "}, {"noto sans"}},
        CleaningCase{"FoldsNonAsciiCase", {"Ärial", "ärial"}, {"Ärial"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemFontFamiliesTest, ReadsTheInstalledFamiliesCleaned)
{
    const FontFamilies families = test_support::resultOf(fonts::systemFontFamilies());
    ASSERT_FALSE(families.empty());
    // Cleaning a clean list changes nothing, so equality shows that the result was already
    // cleaned.
    EXPECT_EQ(fonts::cleanFontFamilies(families), families);
    // Needs this font on the machine that runs the test.
    EXPECT_NE(std::find(families.begin(), families.end(), "DejaVu Sans"), families.end());
}

TEST(SystemFontFamiliesTest, UsesTheInstalledReaderUntilRestored)
{
    auto previous = fonts::setSystemFontFamiliesReader(
        []() -> QCoro::Task<FontFamilies> { co_return FontFamilies{"Only"}; });
    EXPECT_EQ(test_support::resultOf(fonts::systemFontFamilies()), FontFamilies{"Only"});

    fonts::setSystemFontFamiliesReader([]() -> QCoro::Task<FontFamilies> {
        throw std::runtime_error("no font service");
        // Never reached, but it makes the lambda a coroutine; without it the exception would leave
        // the call itself instead of travelling in the task.
        co_return {};
    });
    EXPECT_THROW(test_support::resultOf(fonts::systemFontFamilies()), std::runtime_error);

    fonts::setSystemFontFamiliesReader(std::move(previous));
    EXPECT_FALSE(test_support::resultOf(fonts::systemFontFamilies()).empty());
}

} // namespace
