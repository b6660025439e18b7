/*
 * Drives RecordTableModel with three fixed rows and checks what build() returns: the records in
 * order and, from 720 pixels on, a table with column widths. Each test gets its own reactive
 * container, whose app settings stand in for the saved widths. The tests seed those settings, act
 * on the model by header taps, drags or a reset, then build again or read the settings back. A
 * build comes before the drag and the reset, so both act on a model that has already been laid
 * out.
 */
#include "app/widgets/records/record_table_model.h"

#include "app/providers/settings_holders.h"
#include "tests/app/widgets/records/sample_rows.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace widgets {
namespace {

using testing::namesOf;
using testing::Row;
using testing::Rows;

std::vector<RecordColumn<Row>> columnsFor(double)
{
    return {testing::nameColumn(testing::Sortable::Yes), testing::sizeColumn(100)};
}

TableLayoutInput at(double width)
{
    return {width, 1.0, "en", 0};
}

models::AppSettingProps storedWidths(records::OrderedMap<std::string, ColumnWidthMap> tables)
{
    models::AppSettingProps props;
    props.tableColumnWidths = std::move(tables);
    return props;
}

class RecordTableModelTest : public ::testing::Test {
protected:
    reactive::Container container;
    // Each order spells a different word: as given "bac", by size descending "acb", ascending
    // "bca", so a wrong sort can't pass unnoticed.
    Rows rows =
        std::make_shared<const std::vector<Row>>(std::vector<Row>{{"b", 1}, {"a", 3}, {"c", 2}});

    void store(records::OrderedMap<std::string, ColumnWidthMap> tables)
    {
        container.notifier(providers::appSettingProvider)
            ->setState(storedWidths(std::move(tables)));
    }
    [[nodiscard]] records::OrderedMap<std::string, ColumnWidthMap> stored()
    {
        return container.read(providers::appSettingProvider).tableColumnWidths;
    }
};

TEST_F(RecordTableModelTest, ShowsATableFrom720PixelsOn)
{
    RecordTableModel<Row> model(container, "connections", Reverse::No);
    const auto narrow = model.build(at(719), rows, columnsFor);
    EXPECT_EQ(narrow.table, nullptr);
    EXPECT_EQ(narrow.records, rows);

    const auto wide = model.build(at(720), rows, columnsFor);
    ASSERT_NE(wide.table, nullptr);
    // The columns share 704 of the 720 pixels: size keeps its 100 and name, which has no width of
    // its own, takes the other 604.
    EXPECT_EQ(wide.table->widths, (std::vector<double>{604, 100}));
    EXPECT_DOUBLE_EQ(wide.table->rowHeight, 36);
    EXPECT_DOUBLE_EQ(model.build(at(720), rows, columnsFor).table->rowHeight, 36);
    // Three builds, one layout: the narrow build needs none, and the repeated build at 720 reuses
    // the first.
    EXPECT_EQ(model.layout().layoutCount(), 1u);

    TableLayoutInput larger = at(720);
    larger.textScale = 1.5;
    EXPECT_DOUBLE_EQ(model.build(larger, rows, columnsFor).table->rowHeight, 46);
    EXPECT_EQ(model.layout().layoutCount(), 2u);
}

TEST_F(RecordTableModelTest, HeaderTapsCycleTheSortOfTheRecords)
{
    RecordTableModel<Row> model(container, "requests", Reverse::No);
    auto names = [&] { return namesOf(model.build(at(900), rows, columnsFor).records); };
    EXPECT_EQ(names(), "bac");
    model.tapHeader(1);
    // The size column starts descending, so the first tap gives 3, 2, 1; the second reverses it
    // and the third clears the sort.
    EXPECT_EQ(names(), "acb");
    model.tapHeader(1);
    EXPECT_EQ(names(), "bca");
    model.tapHeader(1);
    EXPECT_EQ(names(), "bac");
    EXPECT_EQ(model.sortState(), std::nullopt);
}

TEST_F(RecordTableModelTest, DraggedWidthsAreReadOnceAndWrittenAtTheEndOfADrag)
{
    store({{"other", {{"x", 10}}}, {"connections", {{"size", 150}}}});
    RecordTableModel<Row> model(container, "connections", Reverse::No);
    EXPECT_EQ(model.build(at(816), rows, columnsFor).table->widths,
              (std::vector<double>{650, 150}));

    // Dragging the edge after column 0 by -50 moves the width across: name goes from 650 to 600,
    // size from 150 to 200.
    model.resize(0, -50);
    EXPECT_EQ(model.build(at(816), rows, columnsFor).table->widths,
              (std::vector<double>{600, 200}));
    // Nothing is written while dragging.
    EXPECT_EQ(stored().at("connections"), (ColumnWidthMap{{"size", 150}}));

    model.endResize();
    // The end of the drag saves both columns, including name, which had no stored width before,
    // and leaves the other table's entry alone.
    EXPECT_EQ(stored().at("connections"), (ColumnWidthMap{{"size", 200}, {"name", 600}}));
    EXPECT_EQ(stored().at("other"), (ColumnWidthMap{{"x", 10}}));
}

TEST_F(RecordTableModelTest, ResetRemovesTheTableAndSavingDropsEmptyMaps)
{
    store({{"stale", {}}, {"dns", {{"name", 300}}}});
    RecordTableModel<Row> model(container, "dns", Reverse::Yes);
    (void)model.build(at(900), rows, columnsFor);
    model.resetWidths();
    // The reset takes out "dns", and the save that follows drops "stale" because its map is empty,
    // so nothing remains.
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(model.build(at(900), rows, columnsFor).table->widths,
              (std::vector<double>{784, 100}));
}

} // namespace
} // namespace widgets
