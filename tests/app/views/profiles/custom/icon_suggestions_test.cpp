/*
 * Follows the way from a target's name to the icons offered for it, without any page. Names are
 * normalised and scored against the target, the scores rank the suggestions, and suggestions and
 * sets become sources that can be selected or searched. The last test covers the object that keeps
 * matches up to date, which hands large inputs to a worker and reports their arrival through a
 * callback.
 */
#include "app/common/search_query.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/views/profiles/custom/icon_name_match.h"
#include "app/views/profiles/custom/icon_set_matches.h"
#include "app/views/profiles/custom/icon_sources.h"
#include "tests/support/await_task.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace views::profiles {
namespace {

using models::IconSet;
using models::IconSetIcon;
using Names = std::vector<std::string>;

IconSetIcon icon(const std::string& name)
{
    return {name, "https://icons.test/" + name};
}

// Keeps the order, so comparing the result checks the sequence too.
std::vector<std::string> urlsOf(const std::vector<IconSetIcon>& icons)
{
    std::vector<std::string> urls;
    for (const IconSetIcon& each : icons)
        urls.push_back(each.url);
    return urls;
}

TEST(IconSuggestions, NamesScoreByEqualityAndContainmentOfThreeCharacters)
{
    // A match holds the name's index, its normalised length and a score: 3 for equal, 2 for a name
    // inside the target, 1 for a target inside the name. Netflix.png against "Netflix HK" gives
    // {0, 7, 2}. Containment needs three characters, so neither hk in the first case nor us within
    // usa counts. HK-01 and HK_01.webp both become hk01, which makes them equal. Names that
    // normalise to nothing are skipped, yet the index still counts them.
    const struct {
        const char* target;
        Names names;
        std::vector<IconNameMatch> matches;
    } cases[] = {
        {"Netflix HK", {"Netflix.png", "hk.svg"}, {{0, 7, 2}}},
        {"US", {"us.png", "usa.png"}, {{0, 2, 3}}},
        {"Net", {"netflix.png", "net.png", ".net"}, {{0, 7, 1}, {1, 3, 3}, {2, 3, 3}}},
        {"🇭🇰 香港", {"hk.png", "香港.png"}, {}},
        {"HK-01", {"", ".", "HK_01.webp"}, {{2, 4, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(matchIconNames(c.names, c.target), c.matches);
    }
    // The Kelvin sign lower-cases to a plain k. If characters beyond ASCII were dropped first,
    // "elvin" would remain.
    EXPECT_EQ(normalisedIconText("\u212Aelvin"), "kelvin") << "lower-cases beyond ASCII first";
}

TEST(IconSuggestions, TheBestTwentyFourLeadAndUsedIconsFollow)
{
    // The 24 leading places go to exact.png, the matched used icon and hk0 to hk21; hk22 to hk24
    // are cut. The second entry for hk0 has a score of 3 and would rank near the top if it
    // replaced the first.
    std::vector<IconMatch> matches;
    for (int i = 0; i < 25; ++i)
        matches.push_back({icon("hk" + std::to_string(i) + ".png"), 4, 2});
    matches.push_back({icon("exact.png"), 5, 3});
    matches.push_back({icon("hk0.png"), 3, 3});
    const std::vector<database::IconRecord> records{{"https://icons.test/hk24.png", 2},
                                                    {"data:image/png;base64,AA", 1},
                                                    {"https://cdn.test/img/hongkonghk.png", 0}};
    const std::vector<IconSetIcon> suggested = suggestedIcons(matches, records, "Hong Kong hk");
    // 24 leading icons and the two used ones not among them, hk24 and the embedded image.
    ASSERT_EQ(suggested.size(), 26u);
    EXPECT_EQ(suggested[0].url, "https://icons.test/exact.png");
    EXPECT_EQ(suggested[1], (IconSetIcon{"hongkonghk.png", "https://cdn.test/img/hongkonghk.png"}))
        << "a used icon's name is matched too; of equal scores the shorter name leads";
    EXPECT_EQ(suggested[2].url, "https://icons.test/hk0.png") << "the first match of an address";
    EXPECT_EQ(suggested[23].url, "https://icons.test/hk21.png");
    EXPECT_EQ(suggested[24].url, "https://icons.test/hk24.png") << "cut, then back as used";
    EXPECT_EQ(suggested[25], (IconSetIcon{"", "data:image/png;base64,AA"}));
}

TEST(IconSuggestions, SourcesSelectionAndSearch)
{
    const auto loaded = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    const l10n::AppLocalizations& messages = *loaded;
    // The set without icons yields no source, which is why three sources are expected below and
    // the id 2 counts as gone.
    const std::vector<IconSet> sets{{1, "Flags", "", {icon("hk.png"), icon("us.png")}, {}, {}},
                                    {2, "Empty", "", {}, {}, {}},
                                    {3, "Apps", "", {icon("hk.png"), icon("Netflix.png")}, {}, {}}};
    EXPECT_EQ(iconSources(messages, sets, {}, "", {}).front().id, "1") << "nothing to suggest";

    const std::vector<IconSource> sources =
        iconSources(messages, sets, {}, "Netflix", {{icon("Netflix.png"), 7, 3}});
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0].title, "Suggested");
    EXPECT_EQ(sources[2].id, "3");

    // A chosen source wins if it still exists, then comes the set with the current icon, then the
    // first source. Netflix.png is also among the suggestions, yet its set is selected, so holding
    // the icon counts for sets only.
    const struct {
        const char* name;
        std::optional<std::string> chosen;
        std::string current;
        std::string selected;
    } cases[] = {
        {"the chosen one", "1", icon("Netflix.png").url, "1"},
        {"a chosen one that is gone", "2", "", "recommended"},
        {"the first set holding the icon", std::nullopt, icon("Netflix.png").url, "3"},
        {"else the first", std::nullopt, "https://else.test/x.png", "recommended"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(selectedIconSource(sources, c.chosen, c.current)->id, c.selected);
    }
    // No sources give a null pointer, so a caller has to check before using the result.
    EXPECT_EQ(selectedIconSource({}, std::nullopt, ""), nullptr);

    const std::vector<IconSource> found = searchIcons(sources, common::SearchQuery("HK"));
    ASSERT_EQ(found.size(), 1u) << "Apps' hk.png was listed under Flags already";
    EXPECT_EQ(found[0].id, "1");
    EXPECT_EQ(urlsOf(found[0].icons), Names{icon("hk.png").url});
}

TEST(IconSuggestions, LargeSetsMatchOnAWorkerAndDropResultsForAnOldTarget)
{
    std::vector<IconSet> sets{{1, "Many", "", {}, {}, {}}};
    for (int i = 0; i < 999; ++i)
        sets[0].icons.push_back(icon("x" + std::to_string(i) + ".png"));
    sets[0].icons.push_back(icon("netflix.png"));
    // Declared before the matches, whose callback refers to it.
    int arrivals = 0;
    IconSetMatches matches([&] { ++arrivals; });

    std::vector<IconSet> small = sets;
    // Leaves 999 icons, one below the limit. Such a direct match does not call back, or the single
    // arrival expected below would be two.
    small[0].icons.erase(small[0].icons.begin());
    matches.update(small, "Netflix");
    ASSERT_TRUE(matches.current()) << "under a thousand icons match at once";
    EXPECT_EQ(matches.current()->size(), 1u);

    // No events are processed between these two updates, so the first run is outdated before its
    // result can be delivered.
    matches.update(sets, "Netflix");
    matches.update(sets, "x12");
    EXPECT_EQ(matches.current()->size(), 1u) << "the previous matches stay meanwhile";
    // The earlier matches number one, so a larger size proves that the new ones are in: x12 itself
    // and x120 to x129, eleven in all.
    test_support::processUntil([&] { return arrivals > 0 && matches.current()->size() > 1; });
    EXPECT_EQ(arrivals, 1) << "the run for the old target was dropped";
    EXPECT_EQ(matches.current()->front().icon.name, "x12.png");
    matches.update(sets, "x12");
    EXPECT_EQ(arrivals, 1) << "equal inputs are not matched again";
}

} // namespace
} // namespace views::profiles
