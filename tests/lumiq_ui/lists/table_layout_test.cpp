#include "lumiq_ui/lists/table_columns.h"
#include "lumiq_ui/lists/table_layout.h"

#include "lumiq_ui/kit/builder.h"

#include "tests/lumiq_ui/lists/list_scene.h"

#include "toolkit/widgets/direction_scope.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace lumiq {
namespace {

using namespace std::chrono_literals;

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

TEST(TableColumnWidths, FlexibleColumnsShareWhatTheFixedOnesLeave)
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

TEST(TableColumnWidths, DraggedWidthsReplaceTheColumnsOwn)
{
    const std::vector<TableColumn> specs{fixedColumn("a", 80), flexColumn("b", 1),
                                         flexColumn("c", 1)};
    EXPECT_EQ(resolveColumnWidths(specs, {{"a", 100}, {"b", 300}}, 600),
              (std::vector<double>{100, 300, 200}));
}

TEST(TableColumnWidths, ScalesToFillWhenFlexibleColumnsWouldFallBelowTheMinimum)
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

TEST(TableColumnWidths, EveryColumnDraggedAlwaysFillsTheWidthExactly)
{
    const std::vector<TableColumn> specs{fixedColumn("a", 80), flexColumn("b", 1)};
    for (const double available : {200.0, 600.0, 1500.0}) {
        SCOPED_TRACE(available);
        EXPECT_DOUBLE_EQ(sum(resolveColumnWidths(specs, {{"a", 150}, {"b", 250}}, available)),
                         available);
    }
}

TEST(TableColumnWidths, FlexibleColumnsWithoutFlexGetNothing)
{
    const std::vector<TableColumn> specs{fixedColumn("a", 80), flexColumn("b", 0)};
    EXPECT_EQ(resolveColumnWidths(specs, {}, 300), (std::vector<double>{80, 0}));
}

// A header of three columns 100, 150 and 50 wide under its resizer, 40 high at (20, 20).
struct ResizerScene {
    explicit ResizerScene(std::vector<TableColumn> columns,
                          toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight)
        : view({400, 100})
    {
        std::vector<double> widths;
        for (const TableColumn& column : columns)
            widths.push_back(*column.width);
        TableColumnResizerCallbacks callbacks{.onResize =
                                                  [this](int column, double delta) {
                                                      resizes.push_back({column, delta});
                                                  },
                                              .onResizeEnd = [this] { ++ends; },
                                              .onReset = [this] { ++resets; }};
        testing::showOnPage(
            view, std::make_shared<toolkit::DirectionScope>(
                      direction, toolkit::ConstrainedBox::sized(
                                     sum(widths), 40,
                                     std::make_shared<TableColumnResizer>(
                                         columns, widths, callbacks,
                                         toolkit::ConstrainedBox::sized(sum(widths), 40)))));
    }
    // The strips of the handles, in the page's coordinates.
    std::vector<QRectF> handles()
    {
        std::vector<QRectF> strips;
        for (const toolkit::RenderBox* box :
             testing::renderNodesOf<toolkit::RenderBox>(view.root().renderView())) {
            const QRectF rect = box->transformTo(nullptr).mapRect(box->paintBounds());
            if (rect.width() == TableColumnResizer::kHandleWidth && rect.height() == 40 &&
                (strips.empty() || strips.back() != rect))
                strips.push_back(rect);
        }
        return strips;
    }

    toolkit::HeadlessView view;
    std::vector<std::pair<int, double>> resizes;
    int ends = 0;
    int resets = 0;
};

TEST(TableColumnResizer, PutsAHandleOnEveryBoundaryBetweenColumns)
{
    EXPECT_TRUE(ResizerScene({fixedColumn("a", 100)}).handles().empty());
    ResizerScene scene({fixedColumn("a", 100), fixedColumn("b", 150), fixedColumn("c", 50)});
    EXPECT_EQ(scene.handles(), (std::vector<QRectF>{QRectF(20 + 100 - 6, 20, 12, 40),
                                                    QRectF(20 + 250 - 6, 20, 12, 40)}));
}

TEST(TableColumnResizer, ReportsDragsTowardsTheEndEdgeAsPositive)
{
    for (const auto direction :
         {toolkit::TextDirection::LeftToRight, toolkit::TextDirection::RightToLeft}) {
        ResizerScene scene({fixedColumn("a", 100), fixedColumn("b", 150), fixedColumn("c", 50)},
                           direction);
        const bool rtl = direction == toolkit::TextDirection::RightToLeft;
        // The first boundary from the start edge.
        const QPointF at = rtl ? QPointF(20 + 300 - 100, 40) : QPointF(20 + 100, 40);
        scene.view.pointerDown(at);
        scene.view.advance(16ms);
        scene.view.pointerMove(at - QPointF(30, 0));
        scene.view.advance(16ms);
        scene.view.pointerMove(at - QPointF(60, 0));
        scene.view.advance(16ms);
        scene.view.pointerUp(at - QPointF(60, 0));
        scene.view.advance(16ms);
        double total = 0;
        for (const auto& [column, delta] : scene.resizes) {
            EXPECT_EQ(column, 0);
            total += delta;
        }
        // What the drag travelled past the slop is reported, with the sign of the reading
        // direction.
        EXPECT_GT(std::abs(total), 10.0);
        EXPECT_EQ(total > 0, rtl);
        EXPECT_EQ(scene.ends, 1);
    }
}

TEST(TableColumnResizer, ADoubleTapResets)
{
    ResizerScene scene({fixedColumn("a", 100), fixedColumn("b", 150)});
    scene.view.tap({20 + 100, 40});
    scene.view.advance(100ms);
    scene.view.tap({20 + 100, 40});
    scene.view.advance(400ms);
    EXPECT_EQ(scene.resets, 1);
    EXPECT_TRUE(scene.resizes.empty());
}

TEST(TableCells, AColumnAlignedToTheEndHugsIt)
{
    const std::vector<TableColumn> columns{fixedColumn("a", 100), {"b", "b", 120, 0, true}};
    toolkit::HeadlessView view({400, 100});
    testing::showOnPage(
        view,
        toolkit::ConstrainedBox::sized(
            220, std::nullopt,
            std::make_shared<TableCells>(
                columns, std::vector<double>{100, 120}, 30, 8,
                std::vector<toolkit::ComponentPtr>{
                    toolkit::ConstrainedBox::sized(
                        10, 10, toolkit::DecoratedBox::colored(toolkit::Color(0xFF808080))),
                    toolkit::ConstrainedBox::sized(
                        10, 10, toolkit::DecoratedBox::colored(toolkit::Color(0xFF808080)))})));
    std::vector<QRectF> leaves;
    for (const toolkit::RenderBox* box :
         testing::renderNodesOf<toolkit::RenderBox>(view.root().renderView())) {
        const QRectF rect = box->transformTo(nullptr).mapRect(box->paintBounds());
        if (rect.size() == QSizeF(10, 10) &&
            std::find(leaves.begin(), leaves.end(), rect) == leaves.end())
            leaves.push_back(rect);
    }
    EXPECT_EQ(leaves, (std::vector<QRectF>{QRectF(20 + 8, 20 + 10, 10, 10),
                                           QRectF(20 + 220 - 8 - 10, 20 + 10, 10, 10)}));
}

// A row built again with a kept cell showing what it showed leaves that cell alone, while a
// cell showing something else, or in another width, is built and placed anew.
TEST(TableCells, AKeptCellIsBuiltAgainForWhatItShowsAndPlacedAgainForItsWidth)
{
    const std::vector<TableColumn> columns{{"a", "a", 120, 0, true}};
    toolkit::HeadlessView view({400, 100});
    int builds = 0;
    const auto show = [&](const char* shown, double width) {
        auto cell = std::make_shared<MemoBuilder>(
            std::vector<QVariant>{QString::fromLatin1(shown)}, [&builds](toolkit::BuildContext&) {
                ++builds;
                return toolkit::ConstrainedBox::sized(
                    10, 10, toolkit::DecoratedBox::colored(toolkit::Color(0xFF808080)));
            });
        testing::showOnPage(view, toolkit::ConstrainedBox::sized(
                                      width, std::nullopt,
                                      std::make_shared<TableCells>(
                                          columns, std::vector<double>{width}, 30, 8,
                                          std::vector<toolkit::ComponentPtr>{std::move(cell)})));
    };
    const auto leafLeft = [&view] {
        for (const toolkit::RenderBox* box :
             testing::renderNodesOf<toolkit::RenderBox>(view.root().renderView())) {
            const QRectF rect = box->transformTo(nullptr).mapRect(box->paintBounds());
            if (rect.size() == QSizeF(10, 10))
                return rect.left();
        }
        return -1.0;
    };
    struct Step {
        const char* name;
        const char* shown;
        double width;
        int builds;
    };
    const Step steps[] = {
        {"first", "1KB", 120, 1},
        {"the same text", "1KB", 120, 1},
        {"another text", "2KB", 120, 2},
        {"another width", "2KB", 100, 3},
        {"the first width again", "2KB", 120, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        show(step.shown, step.width);
        EXPECT_EQ(builds, step.builds);
        // At the end edge of its column, inside the cell padding.
        EXPECT_EQ(leafLeft(), 20 + step.width - 8 - 10);
    }
}

} // namespace
} // namespace lumiq
