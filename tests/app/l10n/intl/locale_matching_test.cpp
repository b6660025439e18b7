#include "app/l10n/intl/locale_matching.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace l10n {
namespace {

struct Case {
    const char* name;
    std::string input;
    std::string expected;
};

TEST(LocaleMatching, CanonicalFormJoinsLanguageAndRegionWithAnUnderscore)
{
    const Case cases[] = {
        {"posix C locale", "C", "en_ISO"},
        {"language only", "en", "en"},
        {"short with separator", "en_U", "en_U"},
        {"dash and lower region", "en-us", "en_US"},
        {"three-letter language", "fil-ph", "fil_PH"},
        {"long rest kept as it is", "zh_hans", "zh_hans"},
        {"script and region", "zh_Hans_CN", "zh_Hans_CN"},
        {"no separator", "english", "english"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(canonicalizedLocale(c.input), c.expected);
    }
}

TEST(LocaleMatching, LanguageAndRegionDropsTheScript)
{
    const Case cases[] = {
        {"script between", "zh_Hans_CN", "zh_CN"},
        {"dashes and lower region", "zh-Hant-tw", "zh_TW"},
        {"too short to carry a script", "en_US", "en_US"},
        {"no separator", "abcdefghijk", "abcdefghijk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(languageAndRegion(c.input), c.expected);
    }
}

TEST(LocaleMatching, ShortFormIsTheLowerCasedLanguage)
{
    const Case cases[] = {
        {"language and region", "en_US", "en"},
        {"upper case", "EN_us", "en"},
        {"three-letter language", "fil_PH", "fil"},
        {"browser oddity", "invalid", "in"},
        {"single letter", "e", "e"},
        {"short name without separator", "ENG", "eng"},
        {"long name without separator", "English", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shortLocale(c.input), c.expected);
    }
}

TEST(LocaleMatching, AliasesSwapBothWays)
{
    const Case cases[] = {
        {"iw", "iw", "he"},    {"he", "he", "iw"},
        {"fil", "fil", "tl"},  {"tl", "tl", "fil"},
        {"id", "id", "in"},    {"in", "in", "id"},
        {"no", "no", "nb"},    {"nb", "nb", "no"},
        {"other", "en", "en"}, {"whole names only", "iw_IL", "iw_IL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(deprecatedLocale(c.input), c.expected);
    }
}

TEST(LocaleMatching, MatchTakesTheFirstAcceptedCandidate)
{
    struct MatchCase {
        const char* name;
        std::string input;
        std::set<std::string, std::less<>> known;
        std::optional<std::string> expected;
    };
    const MatchCase cases[] = {
        {"exact name wins", "en_US", {"en_US", "en"}, "en_US"},
        {"canonical form", "en-us", {"en_US", "en"}, "en_US"},
        {"language and region before language", "zh_Hans_CN", {"zh_CN", "zh"}, "zh_CN"},
        {"language", "en_ISO", {"en", "es"}, "en"},
        {"alias of the language", "iw_IL", {"he"}, "he"},
        {"fallback last", "xx", {"fallback"}, "fallback"},
        {"no match", "de_DE", {"en", "zh_CN"}, std::nullopt},
        {"script without region", "zh_Hans", {"en", "zh_CN"}, std::nullopt},
        {"other region", "zh_TW", {"en", "zh_CN"}, std::nullopt},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            matchLocale(c.input, [&](std::string_view name) { return c.known.contains(name); }),
            c.expected);
    }
}

} // namespace
} // namespace l10n
