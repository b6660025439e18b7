/*
 * Measures pointer and focus handling over large component trees, each next to a cheaper
 * yardstick. Mouse moves through the view are set against a plain hit test at the same positions,
 * and focus moves through the traversal policy against a linear scan over plain rectangles. The
 * trees are built and pumped before the loops start, because hit tests and focus moves need a tree
 * that is already laid out.
 */
#include "bench/offscreen_application.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_traversal_policy.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

using namespace toolkit;

// In the 800 by 600 view these give cells of 100 by 24, the figures cellCentre has written out;
// change the counts, the view size and that function together.
constexpr int kRows = 25;
constexpr int kColumns = 8;

// About 1,000 boxes: 25 rows of 8 cells, each cell a mouse region over a listener over a padded
// coloured box (200 listeners and 200 regions).
ComponentPtr pointerTree()
{
    std::vector<ComponentPtr> rows;
    for (int row = 0; row < kRows; ++row) {
        std::vector<ComponentPtr> cells;
        for (int column = 0; column < kColumns; ++column) {
            // The callbacks are empty but set, so that a move has handlers to call while their own
            // work adds nothing.
            MouseRegionCallbacks hover;
            hover.onEnter = [](const PointerEvent&) {};
            hover.onExit = [](const PointerEvent&) {};
            PointerListenerCallbacks listen;
            listen.onHover = [](const PointerEvent&) {};
            cells.push_back(Flexible::expanded(std::make_shared<MouseRegion>(
                hover, MouseCursor::Click,
                std::make_shared<Listener>(
                    listen, std::make_shared<Padding>(EdgeInsets::all(1),
                                                      DecoratedBox::colored(Color(0xFF3F6FD8)))))));
        }
        rows.push_back(Flexible::expanded(Flex::row(std::move(cells))));
    }
    return Flex::column(std::move(rows));
}

// Spreads the steps over the grid: step 1 gives row 7, column 3, the point (350, 180). As 7 shares
// no factor with 25, nor 3 with 8, nor 25 with 8, all 200 cells come up before one repeats. Two
// steps in a row never hit the same cell, so each move leaves one region and enters another.
QPointF cellCentre(int step)
{
    const int row = (step * 7) % kRows;
    const int column = (step * 3) % kColumns;
    return {column * 100.0 + 50, row * 24.0 + 12};
}

std::unique_ptr<HeadlessView> pointerView()
{
    offscreenApplication();
    auto view = std::make_unique<HeadlessView>(QSizeF(800, 600));
    view->setContent(pointerTree());
    view->pump();
    return view;
}

// A mouse move through the intake: hit test, hover listeners, region enters and exits, cursor.
void pointerMove(benchmark::State& state)
{
    const auto view = pointerView();
    int step = 0;
    for (auto _ : state)
        view->hover(cellCentre(++step));
}
BENCHMARK(pointerMove)->Unit(benchmark::kMicrosecond);

// The bare hit test of the same tree at the same positions.
void bareHitTest(benchmark::State& state)
{
    const auto view = pointerView();
    int step = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(view->root().hitTest(cellCentre(++step)));
}
BENCHMARK(bareHitTest)->Unit(benchmark::kMicrosecond);

constexpr int kFocusRows = 40;
constexpr int kFocusColumns = 25;

// The spacing of 32 by 15 is the 30 by 13 box of focusTree plus its padding of 1 on each side. The
// padding's own offset is left out, which shifts all rectangles alike and changes no comparison.
QRectF focusRect(int row, int column)
{
    return {column * 32.0, row * 15.0, 30, 13};
}

ComponentPtr focusTree()
{
    std::vector<ComponentPtr> rows;
    for (int row = 0; row < kFocusRows; ++row) {
        std::vector<ComponentPtr> cells;
        for (int column = 0; column < kFocusColumns; ++column) {
            FocusOptions options;
            options.debugLabel = std::to_string(row * kFocusColumns + column);
            cells.push_back(std::make_shared<Padding>(
                EdgeInsets::symmetric(1, 1),
                std::make_shared<Focus>(options, ConstrainedBox::sized(30, 13))));
        }
        rows.push_back(Flex::row(std::move(cells)));
    }
    return Flex::column(std::move(rows));
}

// Depth-first search for the first descendant without children. The node itself is never returned,
// so a node with no children gives null.
FocusNode* firstLeaf(FocusNode& node)
{
    for (FocusNode* child : node.children()) {
        if (child->children().empty())
            return child;
        if (FocusNode* found = firstLeaf(*child))
            return found;
    }
    return nullptr;
}

// Tab and an arrow move among 1,000 focus nodes, alternately.
void focusMoves(benchmark::State& state)
{
    offscreenApplication();
    HeadlessView view({800, 620});
    view.setContent(focusTree());
    view.pump();
    FocusManager& focus = view.root().focusManager();
    firstLeaf(focus.rootScope())->requestFocus();
    FocusTraversalPolicy& policy = focus.traversalPolicy();
    bool tab = false;
    // Calls the policy directly and pumps no frame, so neither key dispatch nor drawing is part of
    // the measured time.
    const auto move = [&] {
        tab = !tab;
        if (tab)
            policy.next(focus);
        else
            policy.inDirection(focus, TraversalDirection::Down);
    };
    // Untimed warm-up. The count is even, so the timed loop starts with a Tab.
    for (int i = 0; i < 100; ++i)
        move();
    for (auto _ : state)
        move();
}
BENCHMARK(focusMoves)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// The same answers from one linear scan over the same rectangles, known up front.
void linearScan(benchmark::State& state)
{
    std::vector<QRectF> rects;
    for (int row = 0; row < kFocusRows; ++row) {
        for (int column = 0; column < kFocusColumns; ++column)
            rects.push_back(focusRect(row, column));
    }
    std::size_t current = 0;
    bool tab = false;
    for (auto _ : state) {
        tab = !tab;
        const QRectF from = rects[current];
        // Starting from the current index marks "nothing found": a rectangle that does not qualify
        // scores the maximum, which is never less than bestScore.
        std::size_t best = current;
        double bestScore = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const QRectF& rect = rects[i];
            // Tab: the next in reading order; Down: the nearest below in the same column band.
            const double score = tab ? (rect.top() > from.top() || (rect.top() == from.top() &&
                                                                    rect.left() > from.left())
                                            ? (rect.top() - from.top()) * 1e6 + rect.left()
                                            : std::numeric_limits<double>::max())
                                     : (rect.top() >= from.bottom() && rect.left() < from.right() &&
                                                rect.right() > from.left()
                                            ? rect.top() - from.bottom()
                                            : std::numeric_limits<double>::max());
            // For Tab the factor of 1e6 makes any nearer row win over any left edge, which is at
            // most 768. From index 0, Tab scores 32 for index 1; Down then finds index 26 at a
            // distance of 15 - 13 = 2.
            if (score < bestScore) {
                bestScore = score;
                best = i;
            }
        }
        // With nothing further on, the scan starts over at the first rectangle. Each Tab and Down
        // pair adds 26, so index 988 in the last row goes to 989, where Down finds nothing and
        // returns to 0.
        current = best == current ? 0 : best;
        benchmark::DoNotOptimize(current);
    }
}
// The same fixed iteration count as focusMoves, so both average over equally many moves.
BENCHMARK(linearScan)->Unit(benchmark::kMicrosecond)->Iterations(20000);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
