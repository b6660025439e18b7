#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"
#include "bench/replayed_frames.h"
#include "bench/timed_fling.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/lists/effect.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/text_components.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace toolkit;
using std::chrono::milliseconds;

constexpr QSizeF kReorderViewSize(400, 800);
constexpr double kReorderDpr = 2.0;
constexpr auto kReorderFrame = milliseconds(16);
constexpr int kReorderRows = 10'000;
constexpr double kReorderRowHeight = 56;
constexpr int kReorderCrossedRows = 1'000;

// 10,000 kit rows of 56 in a reorderable kit list, in sort mode or not; the lifted row gets the
// kit's proxy effect.
struct ReorderRows {
    QGuiApplication& application = offscreenApplication();
    ScrollController controller;
    HeadlessView view{kReorderViewSize, kReorderDpr};
    int reorders = 0;

    explicit ReorderRows(bool sorting)
    {
        ReorderableListOptions items;
        items.itemCount = kReorderRows;
        items.itemExtent = kReorderRowHeight;
        items.onReorder = [this](int, int) { ++reorders; };
        items.proxyDecorator = [](ComponentPtr child, int, Animation<double>& lift) {
            return lumiq::animatedEffect(std::move(child), lift);
        };
        items.itemBuilder = [](BuildContext&, int index) -> ComponentPtr {
            return std::make_shared<lumiq::SortableItem>(
                index, std::make_shared<lumiq::ItemPositionProvider>(
                           lumiq::itemPositionForIndex(index % 8, 8),
                           std::make_shared<lumiq::DecorationListItem>(std::make_shared<Text>(
                               QString("Proxy %1 · group %2").arg(index + 1).arg(index % 12)))));
        };
        lumiq::LumiqReorderableListOptions options;
        options.scrollController = &controller;
        auto list = std::make_shared<lumiq::SortModeScope>(
            sorting, std::make_shared<lumiq::LumiqReorderableListView>(items, options));
        auto entry = std::make_shared<OverlayEntry>([list](BuildContext&) { return list; });
        view.setContent(std::make_shared<lumiq::Theme>(
            lumiq::ThemeData::create(
                {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4),
                 .platform = lumiq::TargetPlatform::Windows}),
            std::make_shared<lumiq::TextScaleMeasure>(
                std::make_shared<Overlay>(std::vector<OverlayEntryPtr>{entry}))));
        view.pump();
        rest();
    }

    void rest()
    {
        while (!view.isIdle())
            view.advance(kReorderFrame);
    }
};

// A mouse lifts the row under it near the bottom edge and holds it there, past the edge by the
// full reach, while the list scrolls itself across 1,000 rows; then drops it and the list rests.
// Every frame from the press to the rest is timed from the input to the finished image.
void dragARowAcross1000Rows(benchmark::State& state)
{
    ReorderRows rows(true);
    HeadlessView& view = rows.view;
    bench::ReplayedFrames frame(view, kReorderFrame);
    const QPointF press(200, kReorderViewSize.height() - 40);
    const double target = kReorderCrossedRows * kReorderRowHeight;
    for (auto _ : state) {
        state.PauseTiming();
        rows.controller.jumpTo(0.0);
        rows.rest();
        // The list has been on screen before anyone presses in it: its first image, which
        // rasterises every glyph it shows for the first time, is not a frame of the drag.
        benchmark::DoNotOptimize(view.root().toImage());
        state.ResumeTiming();
        frame([&] { view.pointerDown(press); });
        for (int step = 1; step <= 3; ++step)
            frame([&] { view.pointerMove(press + QPointF(0, 10.0 * step)); });
        while (rows.controller.offset() < target)
            frame([] {});
        frame([&] { view.pointerUp(press + QPointF(0, 30)); });
        while (!view.isIdle())
            frame([] {});
    }
    frame.report(state);
    state.counters["reorders"] = rows.reorders / double(state.iterations());
    state.counters["scrolled rows"] = rows.controller.offset() / kReorderRowHeight;
}
BENCHMARK(dragARowAcross1000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same list out of sort mode, flung by a finger: the frames a drag is measured against.
void flingTheSameList(benchmark::State& state)
{
    ReorderRows rows(false);
    bench::timeTouchFlings(state, rows.view, rows.controller, QPointF(200, 600), kReorderFrame);
}
BENCHMARK(flingTheSameList)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
