#include "bench/offscreen_application.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

#include <benchmark/benchmark.h>

namespace {

using namespace toolkit;

constexpr int kRows = 40;
constexpr int kCells = 12;

// Some 1,500 components: a padded column of 40 rows of 12 flexible coloured cells. Every frame
// changes every colour, so every cell rebuilds, and the whole tree lays out and repaints.
ComponentPtr tree(int frame)
{
    std::vector<ComponentPtr> rows;
    rows.reserve(kRows);
    for (int row = 0; row < kRows; ++row) {
        std::vector<ComponentPtr> cells;
        cells.reserve(kCells);
        for (int cell = 0; cell < kCells; ++cell) {
            const auto shade = std::uint32_t((row * 7 + cell * 13 + frame) % 200);
            cells.push_back(Flexible::expanded(
                DecoratedBox::colored(Color(0xFF000000u | shade << 16 | (200 - shade) << 8 | 0x80),
                                      ConstrainedBox::sized(std::nullopt, 12))));
        }
        rows.push_back(Flex::row(std::move(cells)));
    }
    return std::make_shared<Padding>(EdgeInsets::all(4), Flex::column(std::move(rows)));
}

// Rebuild, layout and paint (recording of display lists) of the whole tree, once per frame.
void rebuildLayoutPaint(benchmark::State& state)
{
    offscreenApplication();
    HeadlessView view({800, 600});
    int frame = 0;
    view.setContent(tree(frame));
    view.pump();
    for (auto _ : state) {
        view.setContent(tree(++frame));
        view.pump();
    }
    state.counters["rebuilds/frame"] =
        benchmark::Counter(double(view.root().buildOwner().rebuildCount()) / double(frame + 1));
}
BENCHMARK(rebuildLayoutPaint)->Unit(benchmark::kMillisecond);

// The same, plus rasterising the recorded picture into an image.
void rebuildLayoutPaintAndRaster(benchmark::State& state)
{
    offscreenApplication();
    HeadlessView view({800, 600});
    int frame = 0;
    for (auto _ : state) {
        view.setContent(tree(++frame));
        benchmark::DoNotOptimize(view.render());
    }
}
BENCHMARK(rebuildLayoutPaintAndRaster)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
