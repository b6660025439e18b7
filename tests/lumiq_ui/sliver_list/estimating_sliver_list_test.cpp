#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/sliver_list/element.h"
#include "lumiq_ui/sliver_list/estimating_sliver_list.h"
#include "lumiq_ui/sliver_list/render_object.h"

#include "toolkit/rendering/render_viewport.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"

#include "tests/support/lumiq_ui/page_tester.h"
#include "tests/support/toolkit/input_scene.h"

#include <gtest/gtest.h>

#include <QImage>

#include <chrono>
#include <cmath>
#include <cstring>
#include <set>

namespace lumiq {
namespace {

using namespace std::chrono_literals;
using toolkit::BuildContext;
using toolkit::ComponentPtr;
using toolkit::ConstrainedBox;
using toolkit::HeadlessView;
using toolkit::RenderBox;
using toolkit::RenderObject;
using toolkit::RenderViewport;
using toolkit::ScrollController;

template <typename T>
T* findNode(RenderObject& root)
{
    if (auto* found = dynamic_cast<T*>(&root))
        return found;
    T* result = nullptr;
    root.visitChildren([&result](RenderObject& child) {
        if (!result)
            result = findNode<T>(child);
    });
    return result;
}

template <typename T>
std::vector<T*> findNodes(RenderObject& root)
{
    std::vector<T*> found;
    std::function<void(RenderObject&)> visit = [&](RenderObject& node) {
        if (auto* hit = dynamic_cast<T*>(&node))
            found.push_back(hit);
        node.visitChildren(visit);
    };
    visit(root);
    return found;
}

// A colour of its own for every row, so a picture shows which row is where.
toolkit::Color colorOfRow(int index)
{
    return toolkit::Color(0xFF000000u | ((std::uint32_t(index) * 2654435761u) & 0xFFFFFFu));
}

// Rows of the given heights (read at build time, so a test may change them) under one
// estimate for every row.
ComponentPtr rowsList(const std::vector<double>& heights, double estimate,
                      ListController* controller = nullptr)
{
    toolkit::SliverChildBuilderDelegate delegate{
        [&heights](BuildContext&, int index) -> ComponentPtr {
            return ConstrainedBox::sized(std::nullopt, heights[std::size_t(index)],
                                         toolkit::testing::filled(colorOfRow(index)));
        },
        int(heights.size()),
        {}};
    return std::make_shared<EstimatingSliverList>(
        std::move(delegate), [estimate](std::optional<std::size_t>, double) { return estimate; },
        controller);
}

struct ListScene {
    ListScene(std::vector<ComponentPtr> slivers, QSizeF size = {400, 600}) : view(size)
    {
        toolkit::ScrollViewOptions options;
        options.scrollable.controller = &scroll;
        view.setContent(std::make_shared<toolkit::CustomScrollView>(options, std::move(slivers)));
        view.pump();
    }

    RenderEstimatingSliverList& list(std::size_t which = 0)
    {
        return *findNodes<RenderEstimatingSliverList>(view.root().renderView()).at(which);
    }
    RenderViewport& viewport() { return *findNode<RenderViewport>(view.root().renderView()); }
    std::set<int> builtRows(std::size_t which = 0)
    {
        std::set<int> rows;
        for (const RenderBox* child : list(which).children())
            rows.insert(toolkit::RenderSliverMultiBoxAdaptor::indexOf(*child));
        return rows;
    }
    // The row's rectangle in the viewport; none when it is not built.
    std::optional<QRectF> rowRect(int index, std::size_t which = 0)
    {
        for (const RenderBox* child : list(which).children()) {
            if (toolkit::RenderSliverMultiBoxAdaptor::indexOf(*child) == index)
                return child->transformTo(&viewport()).mapRect(child->paintBounds());
        }
        return std::nullopt;
    }
    double pixels() { return scroll.position().pixels(); }
    // Runs frames until nothing more is asked for.

    ScrollController scroll;
    HeadlessView view;
    test_support::PageTester tester{view};
};

std::vector<double> unevenHeights(std::size_t count)
{
    std::vector<double> heights(count);
    for (std::size_t i = 0; i < count; ++i)
        heights[i] = 40.0 + double((i * 37) % 61);
    return heights;
}

TEST(EstimatingSliverList, EmptyListReportsNothingAndUnderflows)
{
    const std::vector<double> none;
    ListScene scene({rowsList(none, 50)});
    const auto& geometry = scene.list().geometry();
    EXPECT_EQ(geometry.scrollExtent, 0.0);
    EXPECT_EQ(geometry.paintExtent, 0.0);
    EXPECT_FALSE(geometry.visible);
    EXPECT_TRUE(scene.list().children().empty());
    EXPECT_TRUE(scene.list().element().didUnderflow());
}

TEST(EstimatingSliverList, ScrolledPastItsEstimatedEndKeepsNoChildren)
{
    const std::vector<double> heights(4, 90.0);
    ListScene scene({rowsList(heights, 50), std::make_shared<toolkit::SliverToBoxAdapter>(
                                                ConstrainedBox::sized(std::nullopt, 5000.0))});
    ASSERT_FALSE(scene.builtRows().empty());
    scene.scroll.jumpTo(3000);
    scene.view.pump();
    scene.view.pump();
    EXPECT_TRUE(scene.builtRows().empty());
    // Rows measured before stay measured; the rest keep their estimates.
    EXPECT_EQ(scene.list().geometry().scrollExtent, 4 * 90.0);
    EXPECT_EQ(scene.list().geometry().maxPaintExtent, 4 * 90.0);
    EXPECT_FALSE(scene.list().geometry().visible);
}

// After a far jump the first frame builds what shows; the next builds the cache area above,
// measures rows larger than estimated and moves the position by their errors: the picture
// does not change. A scroll up then moves the picture by exactly the scroll.
TEST(EstimatingSliverList, RowsMeasuredAboveTheScreenLeaveThePictureStill)
{
    const std::vector<double> heights = unevenHeights(1000);
    ListScene scene({rowsList(heights, 40)});
    scene.scroll.jumpTo(20'000);
    const QImage jumped = scene.view.render();
    const std::set<int> visible = scene.builtRows();
    // Nothing past what shows is built.
    EXPECT_LE(scene.rowRect(*visible.begin())->top(), 0.0);
    EXPECT_GT(scene.rowRect(*visible.begin())->bottom(), 0.0);
    EXPECT_LT(scene.rowRect(*visible.rbegin())->top(), 600.0);
    EXPECT_GE(scene.rowRect(*visible.rbegin())->bottom(), 600.0);

    ASSERT_FALSE(scene.view.isIdle());
    const QImage refilled = scene.view.render();
    EXPECT_GT(scene.builtRows().size(), visible.size());
    EXPECT_LT(*scene.builtRows().begin(), 500);
    EXPECT_GT(scene.pixels(), 20'000.0);
    EXPECT_EQ(refilled, jumped);

    scene.scroll.jumpTo(scene.pixels() - 200);
    const QImage scrolled = scene.view.render();
    for (int y = 0; y < 400; ++y) {
        ASSERT_EQ(std::memcmp(scrolled.constScanLine(y + 200), refilled.constScanLine(y),
                              std::size_t(refilled.bytesPerLine())),
                  0)
            << "row " << y;
    }
}

TEST(EstimatingSliverList, ScrolledToItsEndKeepsTheLastRowOnTheTrailingEdge)
{
    const std::vector<double> heights(200, 90.0);
    ListScene scene({rowsList(heights, 50)});
    scene.scroll.jumpTo(scene.scroll.position().maxScrollExtent());
    scene.tester.pumpAndSettle();
    const QRectF last = scene.rowRect(199).value();
    EXPECT_DOUBLE_EQ(last.bottom(), 600.0);
    EXPECT_DOUBLE_EQ(scene.pixels(), scene.scroll.position().maxScrollExtent());
}

TEST(EstimatingSliverList, AWidthChangeKeepsTheFirstRowAtTheOffsetInPlace)
{
    // Rows reflow with the width: narrower rows are taller.
    toolkit::SliverChildBuilderDelegate delegate{
        [](BuildContext&, int index) -> ComponentPtr {
            return std::make_shared<toolkit::LayoutBuilder>(
                [index](BuildContext&, const toolkit::BoxConstraints& constraints) {
                    return ConstrainedBox::sized(std::nullopt,
                                                 20'000.0 / constraints.maxWidth + index % 7,
                                                 toolkit::testing::filled(colorOfRow(index)));
                });
        },
        500,
        {}};
    const ComponentPtr list = std::make_shared<EstimatingSliverList>(
        std::move(delegate), [](std::optional<std::size_t>, double) { return 50.0; });
    ScrollController scroll;
    HeadlessView view({400, 600});
    toolkit::ScrollViewOptions options;
    options.scrollable.controller = &scroll;
    const auto show = [&](double width) {
        view.setContent(std::make_shared<toolkit::Align>(
            ConstrainedBox::sized(width, 600.0,
                                  std::make_shared<toolkit::CustomScrollView>(
                                      options, std::vector<ComponentPtr>{list})),
            toolkit::Alignment::topLeft));
        for (int i = 0; i < 4; ++i)
            view.pump();
    };
    show(400);
    scroll.jumpTo(5000);
    for (int i = 0; i < 4; ++i)
        view.pump();
    auto& sliver = *findNode<RenderEstimatingSliverList>(view.root().renderView());
    auto& viewport = *findNode<RenderViewport>(view.root().renderView());
    const auto topOf = [&](const RenderBox& child) {
        return child.transformTo(&viewport).mapRect(child.paintBounds()).top();
    };
    int anchor = -1;
    double anchorTop = 0;
    for (const RenderBox* child : sliver.children()) {
        if (topOf(*child) >= 0.0) {
            anchor = toolkit::RenderSliverMultiBoxAdaptor::indexOf(*child);
            anchorTop = topOf(*child);
            break;
        }
    }
    ASSERT_GE(anchor, 0);

    show(250);
    const double before = scroll.offset();
    bool found = false;
    for (const RenderBox* child : sliver.children()) {
        if (toolkit::RenderSliverMultiBoxAdaptor::indexOf(*child) != anchor)
            continue;
        found = true;
        EXPECT_NEAR(topOf(*child), anchorTop, 1e-9);
    }
    EXPECT_TRUE(found);
    (void)before;
}

// A row measured other than estimated just above what shows moves the position by its error,
// unless the error is numerical noise.
TEST(EstimatingSliverList, CorrectionsAboveNoiseOnlyAreReported)
{
    struct Case {
        double error;
        bool reported;
    };
    for (const Case& c : {Case{1e-10, false}, Case{2e-10, true}}) {
        // Rows of 128, whose neighbourhood holds these errors closest to their values.
        std::vector<double> heights(1000, 128.0);
        heights[23] = 128.0 + c.error;
        const double error = heights[23] - 128.0;
        ListScene scene({rowsList(heights, 128)});
        scene.scroll.jumpTo(25 * 128.0);
        scene.view.pump();
        EXPECT_FALSE(scene.builtRows().contains(23));
        scene.view.pump();
        ASSERT_TRUE(scene.builtRows().contains(23));
        if (c.reported)
            EXPECT_EQ(scene.pixels(), 25 * 128.0 + error);
        else
            EXPECT_EQ(scene.pixels(), 25 * 128.0);
    }
}

// Rows whose extents add up with rounding: the offsets the list derives backwards from a row
// far down drift from 0 by the rounding, and row 0 is put back at 0 with the position.
TEST(EstimatingSliverList, TheFirstRowReturnsToOffsetZero)
{
    std::vector<double> heights(400);
    for (std::size_t i = 0; i < heights.size(); ++i)
        heights[i] = 33.3 + 0.7 * double(i % 13);
    ListScene scene({rowsList(heights, 41.1)});
    scene.scroll.jumpTo(12'000);
    scene.tester.pumpAndSettle();
    // Back up in steps smaller than the cache area, so the rows above are built from those
    // below rather than from the estimates.
    while (scene.pixels() > 0.0) {
        scene.scroll.jumpTo(std::max(0.0, scene.pixels() - 180.0));
        scene.tester.pumpAndSettle();
    }
    ASSERT_TRUE(scene.builtRows().contains(0));
    EXPECT_EQ(
        toolkit::RenderSliverMultiBoxAdaptor::layoutOffsetOf(*scene.list().children().front()),
        0.0);
    EXPECT_EQ(scene.rowRect(0)->top(), 0.0);
}

} // namespace
} // namespace lumiq
