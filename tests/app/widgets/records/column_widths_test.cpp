#include "app/widgets/records/column_widths.h"

#include <gtest/gtest.h>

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

// The widths themselves are the kit's (tests/lumiq_ui/lists/table_layout_test.cpp); a record
// table hands it the dragged widths.
TEST(ColumnWidths, DraggedWidthsAreTheStoredOnes)
{
    const std::vector<TableColumn> specs{fixedColumn("a", 80), flexColumn("b", 1),
                                         flexColumn("c", 1)};
    EXPECT_EQ(resolveColumnWidths(specs, ColumnWidthMap{{"a", 100}, {"b", 300}}, 600),
              (std::vector<double>{100, 300, 200}));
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
