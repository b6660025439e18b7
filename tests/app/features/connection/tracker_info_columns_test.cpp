/*
 * Checks the connection table's columns: which ones a feed gets at a width, how wide they are, and
 * what they sort by. The text measure is passed in as a function, so fixed measures replace real
 * fonts and the widths can be computed by hand. The fixture's columns() binds the English messages
 * and that measure. Tests address columns by index, which follows the order of the widest live
 * set, from process at 0 to duration at 9.
 */
#include "app/features/connection/tracker_info_columns.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace features::connection {
namespace {

// Seven pixels a byte: "Protocol" measures 56, "Downloaded" 70.
double measure(std::string_view text)
{
    return 7.0 * static_cast<double>(text.size());
}

std::string describe(const std::vector<TrackerInfoColumn>& columns)
{
    std::string text;
    for (const auto& column : columns)
        text += (text.empty() ? "" : " ") + column.spec.title;
    return text;
}

class TrackerInfoColumnsTest : public ::testing::Test {
protected:
    std::shared_ptr<const l10n::AppLocalizations> messages =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});

    [[nodiscard]] std::vector<TrackerInfoColumn> columns(Feed feed, double width) const
    {
        return trackerInfoColumns(*messages, feed, width, measure);
    }
};

TEST_F(TrackerInfoColumnsTest, ColumnSetsFollowTheFeedAndTheWidth)
{
    struct Case {
        Feed feed;
        double width;
        const char* expected;
    };
    // In the live feed "Download" and "Upload" title the speeds, while "Downloaded" and "Uploaded"
    // title the totals, which replace the single "Traffic" column once there is room.
    const Case cases[] = {
        {Feed::Recent, 999, "Time Process Target Rule Exit Traffic"},
        {Feed::Recent, 1000, "Time Process Target Protocol Rule Exit Download Upload"},
        {Feed::Live, 900, "Process Target Exit Download Upload Traffic"},
        {Feed::Live, 1100, "Process Target Rule Exit Download Upload Downloaded Uploaded"},
        {Feed::Live, 1200,
         "Process Target Protocol Rule Exit Download Upload Downloaded Uploaded Duration"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(describe(columns(c.feed, c.width)), c.expected);
    }
}

TEST_F(TrackerInfoColumnsTest, DescribesWidthsAlignmentAndFirstSortOfTheWidestLiveSet)
{
    const auto set = columns(Feed::Live, 1200);
    struct Expected {
        const char* id;
        std::optional<double> width;
        double flex;
        bool end;
        widgets::SortDirection first;
    };
    using enum widgets::SortDirection;
    // A column has either a fixed width or a flex share: "rule" has no width and flex 1.
    // "download" is 88 wide because its title needs just 70 + 16 = 86, less than the minimum.
    const Expected expected[] = {
        {"process", 160, 0, false, Ascending},     {"target", std::nullopt, 1.4, false, Ascending},
        {"protocol", 72, 0, false, Ascending},     {"rule", std::nullopt, 1, false, Ascending},
        {"exit", 120, 0, false, Ascending},        {"downloadSpeed", 100, 0, true, Descending},
        {"uploadSpeed", 100, 0, true, Descending}, {"download", 88, 0, true, Descending},
        {"upload", 88, 0, true, Descending},       {"duration", 80, 0, true, Descending},
    };
    ASSERT_EQ(set.size(), std::size(expected));
    for (std::size_t i = 0; i < set.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(set[i].id(), expected[i].id);
        EXPECT_EQ(set[i].spec.width, expected[i].width);
        EXPECT_EQ(set[i].spec.flex, expected[i].flex);
        EXPECT_EQ(set[i].spec.alignEnd, expected[i].end);
        EXPECT_EQ(set[i].firstDirection, expected[i].first);
        EXPECT_TRUE(set[i].sortKey);
    }
}

TEST_F(TrackerInfoColumnsTest, MeasuredColumnsGrowWithTheirTitleButKeepTheirMinimum)
{
    EXPECT_EQ(columnTitleWidth("Protocol", measure), 72);
    // A fraction is rounded up: 10.2 + 16 = 26.2 becomes 27.
    EXPECT_EQ(columnTitleWidth("ab", [](std::string_view) { return 10.2; }), 27);
    const auto wideTitles =
        trackerInfoColumns(*messages, Feed::Live, 1200, [](std::string_view) { return 100.5; });
    const auto narrowTitles =
        trackerInfoColumns(*messages, Feed::Live, 1200, [](std::string_view) { return 1.0; });
    // Index 2 is the protocol with a minimum of 56 and index 7 the download total with 88. A title
    // of 100.5 gives 116.5, so 117 for both; a title of 1 gives 17 and the minimum applies.
    EXPECT_EQ(wideTitles[2].spec.width, 117);
    EXPECT_EQ(narrowTitles[2].spec.width, 56);
    EXPECT_EQ(wideTitles[7].spec.width, 117);
    EXPECT_EQ(narrowTitles[7].spec.width, 88);
}

TEST_F(TrackerInfoColumnsTest, SortKeysReadTheConnection)
{
    models::TrackerInfo info;
    info.metadata.process = "Chrome";
    info.metadata.uid = 1000;
    info.metadata.host = "Example.COM";
    info.metadata.network = "TCP";
    info.rule = "Match";
    info.chains = {"Proxy-A", "Group"};
    info.upload = 3;
    info.download = 4;
    info.downloadSpeed = 9;
    info.start = {1'500'000'000, 0};
    const auto set = columns(Feed::Live, 1200);
    // Reads info at the time of the call, so the change to the chains further down is seen.
    const auto keyOf = [&](std::size_t index) { return set[index].sortKey(info); };
    using widgets::SortKey;
    EXPECT_EQ(keyOf(0), SortKey(std::string("chrome(1000)")));
    EXPECT_EQ(keyOf(1), SortKey(std::string("example.com")));
    EXPECT_EQ(keyOf(2), SortKey(std::string("tcp")));
    // Rule and payload are joined by a space, which stays when the payload is empty.
    EXPECT_EQ(keyOf(3), SortKey(std::string("match ")));
    EXPECT_EQ(keyOf(4), SortKey(std::string("proxy-a")));
    EXPECT_EQ(keyOf(5), SortKey(std::int64_t{9}));
    EXPECT_EQ(keyOf(6), SortKey(std::int64_t{0}));
    // The duration key is the negated start in microseconds, 1,500,000,000 ns becoming -1,500,000.
    // The descending first sort therefore puts the oldest connection on top.
    EXPECT_EQ(keyOf(9), SortKey(std::int64_t{-1'500'000}));
    EXPECT_EQ(columns(Feed::Recent, 999)[5].sortKey(info), SortKey(std::int64_t{7}));
    // A connection without chains sorts with the empty name.
    info.chains.clear();
    EXPECT_EQ(keyOf(4), SortKey(std::string()));
}

} // namespace
} // namespace features::connection
