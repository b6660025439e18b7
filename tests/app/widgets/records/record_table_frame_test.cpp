#include "app/widgets/records/record_table_frame.h"

#include "app/providers/settings_holders.h"
#include "app/widgets/records/record_corner_radius.h"
#include "app/widgets/records/record_table_row.h"
#include "tests/app/widgets/records/sample_rows.h"
#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace widgets {
namespace {

using namespace std::chrono_literals;
using testing::namesOf;
using testing::Row;
using testing::Rows;

// The connections table's time column: newest first on the first tap.
RecordColumn<Row> timeColumn()
{
    return {{"time", "Time", 120.0, 0, true},
            [](const Row& row) -> SortKey { return row.size; },
            SortDirection::Descending};
}

std::vector<RecordColumn<Row>> frameColumns(double)
{
    return {testing::nameColumn(testing::Sortable::Yes), timeColumn()};
}

// A frame of the given width at (20, 20) under no floating bar, so its header starts 12 below
// the top: the header's cells at y 32 to 64, its first boundary at x 28 + the first width.
class RecordTableFrameScene {
public:
    static constexpr double kHeaderMiddle = 20 + 12 + 16;

    void show(double width)
    {
        auto frame = std::make_shared<RecordTableFrame<Row>>(
            container, "connections", rows, Reverse::No, frameColumns,
            [this](toolkit::BuildContext&, const RecordTableFrame<Row>::Table& table,
                   const Rows& records) {
                lastTable = table;
                lastRecords = records;
                return toolkit::ConstrainedBox::sized(std::nullopt, 10);
            });
        lumiq::testing::showOnPage(
            view, std::make_shared<lumiq::FloatingBarScope>(
                      0, toolkit::ConstrainedBox::sized(width, 300, std::move(frame))));
    }
    void drag(QPointF from, double by)
    {
        view.pointerDown(from);
        view.advance(16ms);
        for (int step = 1; step <= 4; ++step) {
            view.pointerMove(from + QPointF(by * step / 4, 0));
            view.advance(16ms);
        }
        view.pointerUp(from + QPointF(by, 0));
        view.advance(300ms);
    }
    [[nodiscard]] QPointF firstBoundary() const
    {
        return {28 + lastTable->widths[0], kHeaderMiddle};
    }
    [[nodiscard]] const ColumnWidthMap* stored()
    {
        m_settings = container.read(providers::appSettingProvider);
        return m_settings.tableColumnWidths.find("connections");
    }

    reactive::Container container;
    toolkit::HeadlessView view{{900, 400}};
    Rows rows =
        std::make_shared<const std::vector<Row>>(std::vector<Row>{{"b", 2}, {"a", 3}, {"c", 1}});
    RecordTableFrame<Row>::Table lastTable;
    Rows lastRecords;

private:
    models::AppSettingProps m_settings;
};

TEST(RecordTableFrame, ShowsTheTableFrom720PixelsAndTheRecordsAsGivenBelow)
{
    RecordTableFrameScene scene;
    scene.show(719);
    EXPECT_EQ(scene.lastTable, nullptr);
    EXPECT_EQ(scene.lastRecords, scene.rows);
    EXPECT_EQ(lumiq::testing::findRender<lumiq::RenderCardSurface>(scene.view.root().renderView()),
              nullptr);

    scene.show(720);
    ASSERT_NE(scene.lastTable, nullptr);
    EXPECT_EQ(scene.lastTable->widths, (std::vector<double>{584, 120}));
    EXPECT_EQ(scene.lastRecords, scene.rows);
    EXPECT_TRUE(scene.view.isIdle());
}

TEST(RecordTableFrame, HeaderTapsCycleFirstDirectionOtherDirectionUnsorted)
{
    RecordTableFrameScene scene;
    scene.show(720);
    const QPointF timeHeader(28 + 584 + 60, RecordTableFrameScene::kHeaderMiddle);
    std::vector<std::string> orders;
    for (int tap = 0; tap < 3; ++tap) {
        scene.view.tap(timeHeader);
        scene.view.advance(400ms);
        orders.push_back(namesOf(scene.lastRecords));
    }
    EXPECT_EQ(orders, (std::vector<std::string>{"abc", "cba", "bac"}));
    EXPECT_EQ(scene.lastRecords, scene.rows);

    // A text column starts ascending.
    scene.view.tap({28 + 100, RecordTableFrameScene::kHeaderMiddle});
    scene.view.advance(400ms);
    EXPECT_EQ(namesOf(scene.lastRecords), "abc");
    EXPECT_TRUE(scene.view.isIdle());
}

TEST(RecordTableFrame, DraggingAHandleResizesShowsTheCursorAndStoresTheWidths)
{
    RecordTableFrameScene scene;
    scene.show(720);
    scene.view.hover(scene.firstBoundary());
    scene.view.advance(16ms);
    EXPECT_EQ(scene.view.cursor(), toolkit::MouseCursor::ResizeColumn);

    // Growing the first column takes from the second down to the minimum width and no further.
    scene.drag(scene.firstBoundary(), 150);
    EXPECT_EQ(scene.lastTable->widths, (std::vector<double>{656, 48}));
    ASSERT_NE(scene.stored(), nullptr);
    EXPECT_EQ(scene.stored()->find("time") ? *scene.stored()->find("time") : 0, 48);

    // Shrinking gives the width to the next column alone; the table still fills its width.
    scene.drag(scene.firstBoundary(), -60);
    const std::vector<double> widths = scene.lastTable->widths;
    EXPECT_LT(widths[0], 656);
    EXPECT_DOUBLE_EQ(widths[0] + widths[1], 704);
    EXPECT_DOUBLE_EQ(*scene.stored()->find("name"), widths[0]);
    EXPECT_DOUBLE_EQ(*scene.stored()->find("time"), widths[1]);
}

TEST(RecordTableFrame, ADoubleTapOnAHandleResetsTheWidths)
{
    RecordTableFrameScene scene;
    scene.show(720);
    scene.drag(scene.firstBoundary(), 150);
    ASSERT_NE(scene.stored(), nullptr);

    const QPointF handle = scene.firstBoundary();
    scene.view.tap(handle);
    scene.view.advance(100ms);
    scene.view.tap(handle);
    scene.view.advance(400ms);
    EXPECT_EQ(scene.stored(), nullptr);
    EXPECT_EQ(scene.lastTable->widths, (std::vector<double>{584, 120}));
}

TEST(RecordTableRow, CornerRadiusFollowsTheRowHeight)
{
    const std::vector<std::pair<double, double>> cases{{60, 20}, {36, 8}, {24, 8},
                                                       {12, 4},  {10, 0}, {90, 28}};
    for (const auto& [height, radius] : cases) {
        SCOPED_TRACE(height);
        EXPECT_EQ(recordCornerRadius(height), radius);
    }
}

TEST(RecordTableRow, AHighlightedRowStandsOneLevelUpAndPublishesIt)
{
    RecordTable<Row> table;
    table.specs = {{"name", "Name", 200.0, 0, false}};
    table.widths = {200};
    table.rowHeight = 36;
    for (const Highlighted highlighted : {Highlighted::No, Highlighted::Yes}) {
        SCOPED_TRACE(highlighted == Highlighted::Yes);
        std::optional<lumiq::SurfaceLevel> cellLevel;
        toolkit::HeadlessView view({300, 100});
        lumiq::testing::showOnPage(
            view, std::make_shared<lumiq::SurfaceScope>(
                      lumiq::SurfaceLevel::Card,
                      toolkit::ConstrainedBox::sized(
                          216, 36,
                          std::make_shared<RecordTableRow>(
                              table,
                              std::vector<toolkit::ComponentPtr>{
                                  pelaxon::testing::probe([&](toolkit::BuildContext& context) {
                                      cellLevel = lumiq::surfaceLevelOf(context);
                                  })},
                              highlighted))));
        const QImage picture = view.render();
        const bool raised = highlighted == Highlighted::Yes;
        EXPECT_EQ(cellLevel, raised ? lumiq::SurfaceLevel::Block : lumiq::SurfaceLevel::Card);
        const lumiq::ColorScheme scheme = lumiq::testing::kitTheme()->colorScheme();
        // Right of the cell, inside the rounded corners.
        const QRgb expected = raised ? lumiq::colorIn(lumiq::SurfaceLevel::Block, scheme)
                                     : lumiq::testing::kPage.argb();
        EXPECT_TRUE(lumiq::testing::near(picture.pixel(20 + 8 + 150, 20 + 18), expected));
        EXPECT_TRUE(view.isIdle());
    }
}

} // namespace
} // namespace widgets
