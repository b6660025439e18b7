#include "app/core/native/rope_bridge.h"

#include <gtest/gtest.h>

namespace core {
namespace {

using Ranges = std::vector<std::uint64_t>;

// A text where the matcher gives up part way: "x" matches, then the nested repetition before
// "$" backtracks past the matcher's limit.
QString runawayText()
{
    return QStringLiteral("x ") + QString(40, u'a') + u'b';
}
const QString kRunawayPattern = QStringLiteral("x|(a+)+$");

struct SearchCase {
    const char* name;
    QString text;
    QString query;
    TextSearchOptions options;
    Ranges codePoints;
};

class RopeSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(RopeSearch, FindsWhatThePatternMatches)
{
    const SearchCase& c = GetParam();
    EXPECT_EQ(RopeBridge(c.text).search(c.query, c.options).codePoints, c.codePoints);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RopeSearch,
    testing::Values(
        SearchCase{"plain_text_is_escaped", "a.b axb", "a.b", {}, {0, 3}},
        SearchCase{
            "regex_dot_matches_any_character", "a.b axb", "a.b", {.regex = true}, {0, 3, 4, 7}},
        SearchCase{"case_ignored_by_default", "Abc abc", "abc", {}, {0, 3, 4, 7}},
        SearchCase{"case_counts_when_asked", "Abc abc", "abc", {.caseSensitive = true}, {4, 7}},
        SearchCase{"anchors_match_at_every_line",
                   "one\ntwo\none",
                   "^one$",
                   {.regex = true},
                   {0, 3, 8, 11}},
        SearchCase{"dot_does_not_match_a_line_break", "a\nb", "a.b", {.regex = true}, {}},
        SearchCase{"classes_are_not_unicode_aware", "\u00e9e", "\\w", {.regex = true}, {1, 2}},
        SearchCase{
            "empty_matches_at_every_position", "ab", "x*", {.regex = true}, {0, 0, 1, 1, 2, 2}},
        SearchCase{"unbalanced_bracket_as_regex_matches_nothing", "a(b", "(", {.regex = true}, {}},
        SearchCase{"unbalanced_bracket_as_plain_text", "a(b", "(", {}, {1, 2}},
        SearchCase{"empty_query_matches_nothing", "abc", "", {.regex = true}, {}},
        SearchCase{
            "matcher_limits_give_nothing", runawayText(), kRunawayPattern, {.regex = true}, {}}),
    [](const testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

TEST(RopeSearch, CountsCodePointsWhileTheEditorCountsUnits)
{
    const RopeBridge rope(QStringLiteral("\U0001F600 key \U0001F600\U0001F600 key"));
    const TextMatches matches = rope.search("key", {});
    EXPECT_EQ(matches.codePoints, Ranges({2, 5, 9, 12}));
    EXPECT_EQ(matches.units, Ranges({3, 6, 12, 15}));
    EXPECT_EQ(matches.count(), 2u);
}

TEST(RopeSearch, ReplacesEveryMatchAndKeepsLinesInStep)
{
    RopeBridge rope(QStringLiteral("a.b\naxb\na.b"));
    EXPECT_EQ(rope.replaceAll("a.b", "$1\n", {}), 2u);
    EXPECT_EQ(rope.text(), QStringLiteral("$1\n\naxb\n$1\n"));
    EXPECT_EQ(rope.lineCount(), 5u);
    EXPECT_EQ(rope.line(2), QStringLiteral("axb"));

    EXPECT_EQ(rope.replaceAll("\\n+", " ", {.regex = true}), 3u);
    EXPECT_EQ(rope.text(), QStringLiteral("$1 axb $1 "));
    EXPECT_EQ(rope.lineCount(), 1u);
}

TEST(RopeSearch, ReplaceAllChangesNothingWithoutAllMatches)
{
    for (const auto& [text, query] : {std::pair{QStringLiteral("a(b"), QStringLiteral("(")},
                                      std::pair{runawayText(), kRunawayPattern}}) {
        RopeBridge rope(text);
        EXPECT_EQ(rope.replaceAll(query, "-", {.regex = true}), 0u) << query.toStdString();
        EXPECT_EQ(rope.text(), text);
    }
}

} // namespace
} // namespace core
