#include "bench/offscreen_application.h"
#include "bench/press_frames.h"
#include "lumiq_ui/press/card_surface.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/press/press_surface.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/host/render_view.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lumiq;

// A page of 40 rows on card surfaces, each with a block surface holding 20 controls: 500 press
// surfaces and 300 press regions in all, or the same tree of plain boxes.
constexpr int kRows = 40;
constexpr int kPerRow = 20;
constexpr int kSurfaces = 500;
constexpr QSizeF kControl{40, 30};

enum class Tree { Kit, Plain };

const std::shared_ptr<const toolkit::ShapeBorder>& rounded()
{
    static const std::shared_ptr<const toolkit::ShapeBorder> kShape =
        std::make_shared<toolkit::RoundedSuperellipseBorder>(toolkit::BorderRadius::circular(8));
    return kShape;
}

toolkit::ComponentPtr control(Tree tree, int index)
{
    const toolkit::Color fill(0xFFE0E0E0);
    if (tree == Tree::Plain) {
        return toolkit::DecoratedBox::colored(
            fill, toolkit::ConstrainedBox::sized(kControl.width(), kControl.height()));
    }
    if (index < kSurfaces) {
        return std::make_shared<PressSurface>(
            PressSurfaceOptions{.color = fill,
                                .shape = rounded(),
                                .pressLook = PressLook::Tint,
                                .constraints = toolkit::BoxConstraints::tight(kControl),
                                .onPressed = [] {}},
            nullptr);
    }
    return toolkit::ConstrainedBox::sized(
        kControl.width(), kControl.height(),
        std::make_shared<PressRegion>(
            PressRegionOptions{.onTap = [] {}, .shape = rounded(), .overlayColor = StateOverlay{}},
            nullptr));
}

toolkit::ComponentPtr level(Tree tree, SurfaceLevel at, toolkit::ComponentPtr child)
{
    if (tree == Tree::Plain)
        return toolkit::DecoratedBox::colored(toolkit::Color(0xFFF0F0F0), std::move(child));
    return std::make_shared<Surface>(SurfaceOptions{.color = toolkit::Color(0xFFF0F0F0)},
                                     std::make_shared<SurfaceScope>(at, std::move(child)));
}

// The theme is made once, as an application makes it; only the page is rebuilt.
const std::shared_ptr<const ThemeData>& theme()
{
    static const std::shared_ptr<const ThemeData> kTheme = ThemeData::create();
    return kTheme;
}

toolkit::ComponentPtr page(Tree tree)
{
    std::vector<toolkit::ComponentPtr> rows;
    for (int row = 0; row < kRows; ++row) {
        std::vector<toolkit::ComponentPtr> controls;
        for (int column = 0; column < kPerRow; ++column)
            controls.push_back(control(tree, row * kPerRow + column));
        rows.push_back(
            level(tree, SurfaceLevel::Card,
                  level(tree, SurfaceLevel::Block, toolkit::Flex::row(std::move(controls), {}))));
    }
    return std::make_shared<Theme>(theme(), toolkit::Flex::column(std::move(rows), {}));
}

void rebuildLayOutAndPaint(benchmark::State& state, Tree tree)
{
    offscreenApplication();
    toolkit::HeadlessView view({kPerRow * kControl.width(), kRows * kControl.height()});
    view.setContent(page(tree));
    view.pump();
    for (auto _ : state) {
        view.setContent(page(tree));
        view.pump();
    }
}
BENCHMARK_CAPTURE(rebuildLayOutAndPaint, kit, Tree::Kit)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rebuildLayOutAndPaint, plainBoxes, Tree::Plain)->Unit(benchmark::kMillisecond);

// The page's first frame: every element, box and layer made, laid out and painted. Taking the
// old page down is not timed.
void firstFrame(benchmark::State& state, Tree tree)
{
    offscreenApplication();
    toolkit::HeadlessView view({kPerRow * kControl.width(), kRows * kControl.height()});
    for (auto _ : state) {
        view.setContent(page(tree));
        view.pump();
        state.PauseTiming();
        view.setContent(toolkit::ConstrainedBox::sized(1, 1));
        view.pump();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(firstFrame, kit, Tree::Kit)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstFrame, plainBoxes, Tree::Plain)->Unit(benchmark::kMillisecond);

// The frame of a press on one surface (timed), then its release and fade (not timed); counts
// the surfaces that the press frame painted.
void pressFrame(benchmark::State& state)
{
    offscreenApplication();
    toolkit::HeadlessView view({kPerRow * kControl.width(), kRows * kControl.height()});
    view.setContent(page(Tree::Kit));
    view.pump();
    bench::timePressFrames(state, view, {kControl.width() / 2, kControl.height() / 2},
                           std::chrono::milliseconds(300));
}
BENCHMARK(pressFrame)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
