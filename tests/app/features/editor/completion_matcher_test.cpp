/*
 * Checks how labels are scored against a typed prefix and how the scored list is ordered, freed of
 * repeats and cut to its limit. The score table and the word boundary cases pin down single
 * labels; the later tests pass whole lists to rankSuggestions and depend on those scores for the
 * expected order.
 */
#include "app/features/editor/completion_matcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using features::editor::CompletionSuggestion;

// Reduces suggestions to their labels in order, so that a ranking can be compared as a plain list.
std::vector<std::string> labels(const std::vector<CompletionSuggestion>& suggestions)
{
    std::vector<std::string> result;
    for (const CompletionSuggestion& suggestion : suggestions)
        result.push_back(suggestion.label);
    return result;
}

} // namespace

// The numbers fit three tiers. A prefix match gives 3000 less the label length, plus 100 when the
// case agrees: "DOMAIN" gives 2994 for "Dom" and 3094 for "DOM". A match at a later word start
// gives 2000 less its position and the length: "allowed-ips" has "ip" at 8, so 2000 - 8 - 11 =
// 1981. Scattered letters give 1000 less the length, 986 for "geolocation-cn". No match is
// nullopt, which differs from the 0 of an empty prefix.
TEST(CompletionMatcher, ScoresPrefixWordStartAndSubsequenceMatches)
{
    struct Case {
        const char* label;
        const char* prefix;
        std::optional<int> score;
    };
    const Case cases[] = {
        {"ipv6", "ip", 3096},
        {"allowed-ips", "ip", 1981},
        {"skip-cert-verify", "ip", std::nullopt},
        {"DOMAIN", "Dom", 2994},
        {"DOMAIN", "DOM", 3094},
        {"geolocation-cn", "gc", 986},
        {"gvisor", "gc", std::nullopt},
        {"objectKeyStart", "key", 1980},
        {"ip_version", "ver", 2000 - 3 - 10},
        {"config.tun", "tun", 2000 - 7 - 10},
        {"anything", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " / " + c.prefix);
        EXPECT_EQ(features::editor::matchScore(c.label, c.prefix), c.score);
    }
}

// In "objectKeyStart" the K at 6 follows a lower-case letter and starts a word, while the e at 7
// does not. A capital after a capital is no boundary, and neither is index 0.
TEST(CompletionMatcher, WordBoundariesFollowSeparatorsAndCaseChanges)
{
    EXPECT_TRUE(features::editor::isWordBoundary(u"objectKeyStart", 6));
    EXPECT_FALSE(features::editor::isWordBoundary(u"objectKeyStart", 7));
    EXPECT_TRUE(features::editor::isWordBoundary(u"allowed-ips", 8));
    EXPECT_FALSE(features::editor::isWordBoundary(u"ABC", 1));
    EXPECT_FALSE(features::editor::isWordBoundary(u"abc", 0));
}

// "dns" equals the prefix but stays, because its snippet would still add text. The two PROCESS
// labels are both 12 long, so their scores tie and the source order decides.
TEST(CompletionMatcher, RanksBestFirstAndKeepsSourceOrderOnTies)
{
    const std::vector<CompletionSuggestion> suggestions{
        {"dns-hijack", std::nullopt, std::nullopt},   {"dns", std::nullopt, "dns:\n  $0"},
        {"PROCESS-NAME", std::nullopt, std::nullopt}, {"PROCESS-PATH", std::nullopt, std::nullopt},
        {"nameserver", std::nullopt, std::nullopt},
    };
    EXPECT_EQ(labels(features::editor::rankSuggestions("dns", suggestions)),
              (std::vector<std::string>{"dns", "dns-hijack"}));
    EXPECT_EQ(labels(features::editor::rankSuggestions("PROC", suggestions)),
              (std::vector<std::string>{"PROCESS-NAME", "PROCESS-PATH"}));
}

// The first "dns" is plain and equal to the prefix, so it is dropped, yet it still uses up its
// label: the second one goes as a repeat despite its snippet. For "dns-hijack" the first detail
// survives.
TEST(CompletionMatcher, DropsRepeatedLabelsAndPlainLabelsEqualToThePrefix)
{
    const std::vector<CompletionSuggestion> suggestions{
        {"dns", "first", std::nullopt},
        {"dns", "second", "dns:\n  $0"},
        {"dns-hijack", "first", std::nullopt},
        {"dns-hijack", "second", std::nullopt},
    };
    const auto ranked = features::editor::rankSuggestions("dns", suggestions);
    ASSERT_EQ(ranked.size(), 1U);
    EXPECT_EQ(ranked[0].label, "dns-hijack");
    EXPECT_EQ(ranked[0].detail, "first");
}

TEST(CompletionMatcher, AnswersAtMostSixtySuggestions)
{
    std::vector<CompletionSuggestion> suggestions;
    // Labels run from key-99 down to key-0, so the ten short ones stand last in the source.
    // Cutting the list before ranking it would lose them.
    for (int i = 0; i < 100; ++i)
        suggestions.push_back({"key-" + std::to_string(99 - i), std::nullopt, std::nullopt});
    const auto ranked = features::editor::rankSuggestions("key", suggestions);
    ASSERT_EQ(ranked.size(), features::editor::kMaxSuggestions);
    // The shorter labels key-0 .. key-9 score highest and come first, in source order.
    EXPECT_EQ(ranked.front().label, "key-9");
    EXPECT_EQ(ranked[9].label, "key-0");
}
