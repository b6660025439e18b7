/*
 * Times a page of kit controls against the same tree made of plain boxes, then the frame of a
 * single press. Helpers build the page from the inside out, from boxes to buttons and list rows,
 * to cards, to the page, and a Tree argument picks the variant at each level. The rebuild
 * benchmark sets a freshly built page on every pass, while the press benchmark keeps one kit page
 * and finds a surface in its render tree to press.
 */
#include "bench/offscreen_application.h"
#include "bench/press_frames.h"
#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/list_row.h"
#include "lumiq_ui/press/card_surface.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/host/render_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lumiq;

// A page of 50 cards, each with two list rows and four buttons: 200 buttons, 50 cards and 100
// rows, about 1,000 kit components; or the same tree of plain boxes.
constexpr int kCards = 50;
// The card count should stay a multiple of this, because the page adds whole rows: 50 cards make
// 10 rows, but 52 would make 11 rows and 55 cards.
constexpr int kColumns = 5;
constexpr QSizeF kPage{1500, 2000};

enum class Tree { Kit, Plain };

// An empty box of fixed size takes the place of icons and labels, so text layout plays no part in
// either tree.
toolkit::ComponentPtr box(double width, double height)
{
    return toolkit::ConstrainedBox::sized(width, height);
}

toolkit::ComponentPtr row(std::vector<toolkit::ComponentPtr> children)
{
    toolkit::FlexOptions options;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    return toolkit::Flex::row(std::move(children), options);
}

toolkit::ComponentPtr column(std::vector<toolkit::ComponentPtr> children)
{
    toolkit::FlexOptions options;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    return toolkit::Flex::column(std::move(children), options);
}

// The plain variant is the 20 by 16 box with padding of 12 and 8 around it, 44 by 32 in all, on a
// filled colour.
toolkit::ComponentPtr button(Tree tree)
{
    if (tree == Tree::Plain)
        return toolkit::DecoratedBox::colored(
            toolkit::Color(0xFF6750A4),
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(12, 8), box(20, 16)));
    return std::make_shared<FilledButton>(LabelButtonOptions{.onPressed = [] {}}, box(20, 16));
}

toolkit::ComponentPtr listRowContent(Tree tree)
{
    // The plain parts add up to the width that listRow sets: 16 + 24 + 172 + 32 + 16 = 260. If one
    // of them changes, the middle box has to make up the difference.
    if (tree == Tree::Plain)
        return std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(16, 10),
                                                  row({box(24, 24), box(172, 20), box(32, 20)}));
    // The title box has a height but no width of its own, so the row decides how wide it becomes.
    return std::make_shared<ListRow>(
        toolkit::ConstrainedBox::sized(std::nullopt, 20),
        ListRowOptions{.leading = box(24, 24), .trailing = box(32, 20)});
}

// Both trees give their rows the same width.
toolkit::ComponentPtr listRow(Tree tree)
{
    return toolkit::ConstrainedBox::sized(260, std::nullopt, listRowContent(tree));
}

toolkit::ComponentPtr card(Tree tree)
{
    toolkit::ComponentPtr content =
        column({listRow(tree), listRow(tree),
                row({button(tree), button(tree), button(tree), button(tree)})});
    if (tree == Tree::Plain)
        return toolkit::DecoratedBox::colored(
            toolkit::Color(0xFFF0F0F0),
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(8), std::move(content)));
    return std::make_shared<Card>(
        CardOptions{.onTap = [] {}, .padding = toolkit::EdgeInsets::all(8)}, std::move(content));
}

// Apart from the theme, everything is created anew on each call, so a rebuild gets no component
// that it has seen before.
toolkit::ComponentPtr page(Tree tree)
{
    std::vector<toolkit::ComponentPtr> rows;
    for (int first = 0; first < kCards; first += kColumns) {
        std::vector<toolkit::ComponentPtr> cards;
        for (int i = 0; i < kColumns; ++i)
            cards.push_back(card(tree));
        rows.push_back(row(std::move(cards)));
    }
    // One theme for every frame, as an application keeps its theme while a page rebuilds.
    static const std::shared_ptr<const ThemeData> theme = ThemeData::create();
    return std::make_shared<Theme>(theme, column(std::move(rows)));
}

void rebuildLayOutAndPaint(benchmark::State& state, Tree tree)
{
    offscreenApplication();
    toolkit::HeadlessView view(kPage);
    view.setContent(page(tree));
    view.pump();
    // The page was mounted once before the loop, so the passes measure updating an existing tree.
    // Creating the new components is part of the time.
    for (auto _ : state) {
        view.setContent(page(tree));
        view.pump();
    }
}
// A fixed pass count, so that the instruction counts of two runs compare directly.
constexpr int kPasses = 200;
BENCHMARK_CAPTURE(rebuildLayOutAndPaint, kit, Tree::Kit)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kPasses);
BENCHMARK_CAPTURE(rebuildLayOutAndPaint, plainBoxes, Tree::Plain)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kPasses);

// Walks the tree depth first and lets each later find replace the earlier one, so a surface inside
// another wins over it, and the last child that holds one wins over its siblings. With surface A
// holding B and then C, the result is C. Null means that the subtree has no surface.
const RenderCardSurface* lastSurface(toolkit::RenderObject& node)
{
    const RenderCardSurface* found = dynamic_cast<const RenderCardSurface*>(&node);
    node.visitChildren([&found](toolkit::RenderObject& child) {
        if (const RenderCardSurface* inner = lastSurface(child))
            found = inner;
    });
    return found;
}

// The frame of a press on one button (timed), then its release and fade (not timed); counts
// the surfaces that the press frame painted.
void pressFrame(benchmark::State& state)
{
    offscreenApplication();
    toolkit::HeadlessView view(kPage);
    view.setContent(page(Tree::Kit));
    // The surfaces exist and have their places only once the page has been built and laid out, so
    // this must precede the search below.
    view.pump();
    const RenderCardSurface* target = lastSurface(view.root().renderView());
    // The surface knows its rectangle in its own coordinates; mapping it up to the root gives the
    // point in the view where the pointer has to press.
    const QPointF at = target->transformTo(nullptr).mapRect(target->surfaceRect()).center();
    bench::timePressFrames(state, view, at, std::chrono::milliseconds(400));
}
BENCHMARK(pressFrame)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
