#include "lumiq_ui/lists/lumiq_list.h"

#include "tests/lumiq_ui/lists/list_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumiq {
namespace {

using namespace std::chrono_literals;
using testing::renderNodesOf;

std::vector<RenderListRowSeparator*> separatorsOf(toolkit::HeadlessView& view)
{
    return renderNodesOf<RenderListRowSeparator>(view.root().renderView());
}

std::vector<bool> hairlinesOf(toolkit::HeadlessView& view)
{
    std::vector<bool> lines;
    for (const RenderListRowSeparator* separator : separatorsOf(view))
        lines.push_back(separator->paintedFraction().has_value());
    return lines;
}

TEST(Hairline, IsAWholeNumberOfDevicePixels)
{
    const struct {
        double ratio;
        double devicePixels;
    } cases[] = {{1, 1}, {1.5, 1}, {2, 2}, {3, 2}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(hairlineThickness(c.ratio) * c.ratio, c.devicePixels) << c.ratio;
        // Drawn: the rows of device pixels under the first row that take the line's colour.
        toolkit::HeadlessView view({340, 200}, c.ratio);
        testing::showOnPage(view, testing::groupedRows({3}));
        const QImage image = view.render();
        const int x = int(std::lround(150 * c.ratio));
        const int bottom = int(std::lround((20 + 56) * c.ratio));
        const QRgb card = image.pixel(x, int((20 + 28) * c.ratio));
        int lineRows = 0;
        for (int y = bottom - 4; y < bottom; ++y)
            lineRows += image.pixel(x, y) != card ? 1 : 0;
        EXPECT_EQ(lineRows, c.devicePixels) << c.ratio;
    }
}

TEST(Hairline, APressedRowHidesItsLineAndTheOneAbove)
{
    std::vector<int> taps;
    toolkit::HeadlessView view({340, 240});
    testing::showOnPage(view, testing::groupedRows({4}, &taps));
    EXPECT_EQ(hairlinesOf(view), (std::vector<bool>{true, true, true, false}));
    view.pointerDown({150, 20 + 56 + 56 + 28});
    view.advance(200ms);
    EXPECT_EQ(hairlinesOf(view), (std::vector<bool>{true, false, false, false}));
    view.pointerUp({150, 20 + 56 + 56 + 28});
    view.advance(500ms);
    EXPECT_EQ(hairlinesOf(view), (std::vector<bool>{true, true, true, false}));
}

TEST(Hairline, OnlyKeyboardFocusHighlightsARow)
{
    std::vector<int> taps;
    toolkit::HeadlessView view({340, 240});
    testing::showOnPage(view, testing::groupedRows({3}, &taps));
    // A click focuses the row and lets go of the press.
    view.tap({150, 20 + 28});
    view.advance(500ms);
    EXPECT_EQ(hairlinesOf(view), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(separatorsOf(view)[0]->isHighlighted());

    view.pressKey(Qt::Key_Tab);
    view.advance(500ms);
    int highlighted = 0;
    for (const RenderListRowSeparator* separator : separatorsOf(view))
        highlighted += separator->isHighlighted() ? 1 : 0;
    EXPECT_EQ(highlighted, 1);
}

// Rows in a scroll view at a device pixel ratio of 2, which a move of what holds them sets with
// their bottoms off the device pixel grid: a scroll itself lands on whole device pixels.
struct RestingRows {
    explicit RestingRows(double ratio = 2.0) : view({340, 400}, ratio)
    {
        LumiqListItems items;
        items.itemCount = 30;
        items.addRepaintBoundaries = true;
        items.itemBuilder = [](toolkit::BuildContext&, int index) -> toolkit::ComponentPtr {
            return std::make_shared<ItemPositionProvider>(
                itemPositionForIndex(index, 30),
                std::make_shared<DecorationListItem>(
                    std::make_shared<toolkit::Text>(QStringLiteral("Row %1").arg(index))));
        };
        list = toolkit::ConstrainedBox::sized(300, 360, std::make_shared<LumiqListView>(items));
        testing::showOnPage(view, std::make_shared<toolkit::ListenableBuilder>(
                                      top, [this](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                                          return std::make_shared<toolkit::Padding>(
                                              toolkit::EdgeInsets{0, top.value(), 0, 0}, list);
                                      }));
        tester.pumpAndSettle();
    }
    // Moves the list down by `pixels` logical pixels; its rows are neither built nor drawn
    // again, and nothing is drawn yet.
    void moveDownBy(double pixels) { top.setValue(pixels); }
    bool allOnTheGrid()
    {
        for (const RenderListRowSeparator* separator : separatorsOf(view)) {
            if (!separator->paintedFraction())
                continue;
            if (std::abs(*separator->paintedFraction() - *separator->currentFraction()) > 1e-6)
                return false;
        }
        return true;
    }

    toolkit::ValueNotifier<double> top{0.0};
    toolkit::ComponentPtr list;
    toolkit::HeadlessView view;
    test_support::PageTester tester{view};
};

TEST(PixelRealignment, RestingRowsAreRepaintedOnTheGridAfterTwoIdleChecks)
{
    RestingRows rows;
    ASSERT_TRUE(rows.allOnTheGrid());
    // 0.2 logical pixels: 0.4 device pixels off the grid.
    rows.moveDownBy(0.2);
    rows.view.pump();
    EXPECT_FALSE(rows.allOnTheGrid());
    // The frames after the scroll: one check sees the new phase, the next confirms it, and
    // the frame after repaints.
    int frames = 0;
    for (; frames < 10 && !rows.view.isIdle(); ++frames)
        rows.view.pump();
    EXPECT_TRUE(rows.allOnTheGrid());
    EXPECT_LE(frames, 4);
    EXPECT_TRUE(rows.view.isIdle());

    // Less than 0.01 device pixels does nothing.
    std::vector<std::optional<double>> painted;
    for (const RenderListRowSeparator* separator : separatorsOf(rows.view))
        painted.push_back(separator->paintedFraction());
    rows.moveDownBy(0.2 + 0.004);
    rows.tester.pumpAndSettle();
    std::vector<std::optional<double>> after;
    for (const RenderListRowSeparator* separator : separatorsOf(rows.view))
        after.push_back(separator->paintedFraction());
    EXPECT_EQ(after, painted);
    EXPECT_TRUE(rows.view.isIdle());
}

TEST(PixelRealignment, EachViewRealignsItsOwnRows)
{
    RestingRows moved;
    RestingRows still;
    moved.moveDownBy(0.2);
    moved.tester.pumpAndSettle();
    EXPECT_TRUE(moved.allOnTheGrid());
    // The other view was asked for no frame.
    EXPECT_TRUE(still.view.isIdle());
    still.moveDownBy(0.3);
    still.tester.pumpAndSettle();
    EXPECT_TRUE(still.allOnTheGrid());
    EXPECT_TRUE(moved.view.isIdle());
}

} // namespace
} // namespace lumiq
