#include "app/widgets/records/column_widths.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace widgets {
namespace {

TableColumn fixedColumn(const char* id, double width)
{
    return {id, id, width, 0, false};
}
TableColumn flexColumn(const char* id, double flex)
{
    return {id, id, std::nullopt, flex, false};
}

double sum(const std::vector<double>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

TEST(ColumnWidths, FlexibleColumnsShareWhatTheFixedOnesLeave)
{
    const std::vector<TableColumn> specs{fixedColumn("a", 80), fixedColumn("b", 120),
                                         flexColumn("c", 1)};
    EXPECT_EQ(resolveColumnWidths(specs, {}, 884), (std::vector<double>{80, 120, 684}));

    const std::vector<TableColumn> shared{flexColumn("a", 1), fixedColumn("b", 100),
                                          flexColumn("c", 3)};
    EXPECT_EQ(resolveColumnWidths(shared, {}, 500), (std::vector<double>{100, 100, 300}));
    // Without dragged widths a table too narrow for its fixed columns still fills, flexible
    // columns getting nothing rather than a negative width.
    EXPECT_EQ(resolveColumnWidths(specs, {}, 150), (std::vector<double>{80, 120, 0}));
}

TEST(ColumnWidths, DraggedWidthsReplaceTheColumnsOwn)
{
    const std::vector<TableColumn> specs{fixedColumn("a", 80), flexColumn("b", 1),
                                         flexColumn("c", 1)};
    EXPECT_EQ(resolveColumnWidths(specs, {{"a", 100}, {"b", 300}}, 600),
              (std::vector<double>{100, 300, 200}));
}

TEST(ColumnWidths, ScalesToFillWhenFlexibleColumnsWouldFallBelowTheMinimum)
{
    const std::vector<TableColumn> specs{fixedColumn("a", 80), flexColumn("b", 1),
                                         flexColumn("c", 2)};
    // 300 + 200 leave 40 for the flexible "c", which counts as 48 in the scaled sum 548.
    const auto widths = resolveColumnWidths(specs, {{"a", 300}, {"b", 200}}, 540);
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_DOUBLE_EQ(widths[0], 300 * 540 / 548.0);
    EXPECT_DOUBLE_EQ(widths[2], 48 * 540 / 548.0);
    EXPECT_DOUBLE_EQ(sum(widths), 540);
}

TEST(ColumnWidths, EveryColumnDraggedAlwaysFillsTheWidthExactly)
{
    const std::vector<TableColumn> specs{fixedColumn("a", 80), flexColumn("b", 1)};
    for (const double available : {200.0, 600.0, 1500.0}) {
        SCOPED_TRACE(available);
        EXPECT_DOUBLE_EQ(sum(resolveColumnWidths(specs, {{"a", 150}, {"b", 250}}, available)),
                         available);
    }
}

TEST(ColumnResize, GrowingTakesFromTheRightNearestFirstDownToTheMinimum)
{
    const std::vector<TableColumn> specs{fixedColumn("a", 100), fixedColumn("b", 60),
                                         fixedColumn("c", 200), fixedColumn("d", 48)};
    const std::vector<double> widths{100, 60, 200, 48};
    const ColumnWidthMap map = resizeColumn(specs, widths, {{"d", 48}}, 0, 100);
    EXPECT_EQ(map, (ColumnWidthMap{{"d", 48}, {"a", 200}, {"b", 48}, {"c", 112}}));

    // More than the right side can give stops when all of it is at the minimum.
    const ColumnWidthMap capped = resizeColumn(specs, widths, {}, 0, 1000);
    EXPECT_EQ(capped, (ColumnWidthMap{{"a", 264}, {"b", 48}, {"c", 48}}));
}

TEST(ColumnResize, ShrinkingGivesToTheNextColumnOnlyAndStopsAtTheMinimum)
{
    const std::vector<TableColumn> specs{fixedColumn("a", 100), fixedColumn("b", 60),
                                         fixedColumn("c", 200)};
    const std::vector<double> widths{100, 60, 200};
    EXPECT_EQ(resizeColumn(specs, widths, {}, 0, -30), (ColumnWidthMap{{"a", 70}, {"b", 90}}));
    EXPECT_EQ(resizeColumn(specs, widths, {}, 0, -500), (ColumnWidthMap{{"a", 48}, {"b", 112}}));
    // A column already at the minimum changes nothing, and the map stays as it was.
    EXPECT_EQ(resizeColumn(specs, {48, 60, 200}, {{"c", 200}}, 0, -10),
              (ColumnWidthMap{{"c", 200}}));
}

} // namespace
} // namespace widgets
