/*
 * Checks the arithmetic behind the proxies list without building a view: lanes and columns from
 * the width, group offsets, the offset of a selected row and the scroll target that brings a
 * header into view. Each function is called with plain numbers, and the expected values can be
 * worked out by hand.
 */
#include "app/views/proxies/proxies_list_geometry.h"

#include <gtest/gtest.h>

namespace views::proxies {
namespace {

using models::ProxiesLayout;
using models::ViewMode;

TEST(ProxiesListGeometry, ADesktopWindowOf1100GivesTwoLanesOf506)
{
    struct Case {
        const char* name;
        ProxiesLayout layout;
        int columns;
    };
    const Case cases[] = {{"standard", ProxiesLayout::Standard, 3},
                          {"loose", ProxiesLayout::Loose, 2},
                          {"tight", ProxiesLayout::Tight, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ListGeometry geometry = listGeometryFor(1100, ViewMode::Desktop, c.layout, 1.0);
        EXPECT_EQ(geometry.spacing, 16);
        EXPECT_EQ(geometry.lanes, 2);
        // Two lanes of 506 make 1012; the other 88 of the 1100 lies outside the lanes' inner
        // width.
        EXPECT_DOUBLE_EQ(geometry.laneInnerWidth, 506);
        EXPECT_EQ(geometry.columns, c.columns);
    }
}

TEST(ProxiesListGeometry, LanesFollowTheWidthButAPhoneHasOne)
{
    struct Case {
        const char* name;
        double width;
        ViewMode mode;
        int lanes;
    };
    // The count stops at 3 however wide the desktop is, and it stays at 1 even for a width of 0.
    const Case cases[] = {
        {"narrow desktop", 700, ViewMode::Desktop, 1},
        {"wide desktop", 1600, ViewMode::Desktop, 3},
        {"very wide desktop", 3000, ViewMode::Desktop, 3},
        {"wide phone", 1600, ViewMode::Mobile, 1},
        {"no width", 0, ViewMode::Laptop, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(listGeometryFor(c.width, c.mode, ProxiesLayout::Standard, 1.0).lanes, c.lanes);
    }
    EXPECT_EQ(spacingForViewMode(ViewMode::Mobile, 1.0), 8);
    EXPECT_EQ(spacingForViewMode(ViewMode::Laptop, 0.5), 6);
    EXPECT_EQ(spacingForViewMode(ViewMode::Desktop, 2.0), 16) << "a larger text never widens it";
}

TEST(ProxiesListGeometry, OnlyALooseLayoutDropsToOneColumn)
{
    EXPECT_EQ(proxyColumnsFor(ProxiesLayout::Standard, 0), 2);
    EXPECT_EQ(proxyColumnsFor(ProxiesLayout::Loose, 100), 1);
    EXPECT_EQ(proxyColumnsFor(ProxiesLayout::Tight, 100), 3);
    EXPECT_EQ(proxyColumnsFor(ProxiesLayout::Standard, 501), 3);
}

TEST(ProxiesListGeometry, GroupsStackInTheirLanesWithTheirUnfoldedRows)
{
    const GroupPitches pitches{.header = 60, .row = 80, .spacing = 16};
    // 7 proxies in 3 columns are 3 rows; an empty group shows no rows, even unfolded.
    const std::vector<GroupExtent> groups{{7, true}, {4, false}, {0, true}, {5, true}, {2, false}};
    // The first group takes 60 + 3 * 80 for its header and rows, 2 below the rows and 16 of
    // spacing: 318. A folded or empty group takes 60 + 16 = 76, without the 2. The fourth takes 60
    // + 2 * 80 + 2 + 16 = 238, hence 470 + 238 = 708.
    EXPECT_EQ(groupOffsets(groups, 1, 3, pitches), (std::vector<double>{0, 318, 394, 470, 708}));
    // Groups go to the lanes in turn: the first, third and fifth stack at 0, 318 and 394, the
    // second and fourth at 0 and 76. The result keeps the order of the groups, not of the lanes.
    EXPECT_EQ(groupOffsets(groups, 2, 3, pitches), (std::vector<double>{0, 0, 318, 76, 394}));
}

TEST(ProxiesListGeometry, TheSelectedRowLiesWholeRowsDown)
{
    const std::vector<std::string> names{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    // "j" has index 9, and 9 / 3 gives row 3, so 264. A name that is not in the list gives no
    // offset, which differs from the 0 of the first row.
    EXPECT_EQ(selectedRowOffset(3, names, "j", 88), 3 * 88) << "the 4th row of 3 columns";
    EXPECT_EQ(selectedRowOffset(3, names, "a", 88), 0);
    EXPECT_EQ(selectedRowOffset(3, names, "gone", 88), std::nullopt);
}

TEST(ProxiesListGeometry, AToggledHeaderIsBroughtIntoViewFirst)
{
    // 600 of view under a header of 100: positions 1000 to 1500 show.
    const ScrollView view{
        .position = 1000, .viewport = 600, .headerExtent = 100, .maxScroll = 5000};
    struct Case {
        const char* name;
        double top;
        std::optional<double> target;
    };
    // A header that ends below the view is brought up until 24 remain under it: 1460 + 60 - 500 +
    // 24 = 1044, and the view then ends at 1544. One that starts above the view is aligned with
    // its top, without a margin.
    const Case cases[] = {
        {"inside", 1200, std::nullopt},
        {"cut at the bottom", 1460, 1460 + 60 - 500 + 24},
        {"below the view", 1800, 1800 + 60 - 500 + 24},
        {"cut at the top", 980, 980},
        {"above the view", 200, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keepHeaderInView(c.top, 60, view), c.target);
    }
    // Unclamped, the target would be 9000 + 60 - 500 + 24 = 8584.
    EXPECT_EQ(keepHeaderInView(9000, 60, view), 5000) << "clamped to the scroll extent";
}

} // namespace
} // namespace views::proxies
