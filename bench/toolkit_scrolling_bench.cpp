#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"
#include "bench/replayed_frames.h"
#include "bench/striped_text_row.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_view.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using namespace toolkit;
using std::chrono::milliseconds;

constexpr QSizeF kViewSize(800, 600);
constexpr double kDpr = 2.0;
constexpr int kRows = 10'000;
constexpr double kRowHeight = 32.0;
constexpr auto kFrame = milliseconds(16);

ComponentPtr textRow(int index)
{
    return stripedTextRow({kRowHeight, 14, EdgeInsets::symmetric(16, 7)}, index,
                          QString("Row %1 · proxy node %2, group %3")
                              .arg(index + 1)
                              .arg(index * 7919 % 1000)
                              .arg(index % 12));
}

// 10,000 text rows: of any extent (each measured as it is built) or all of the fixed extent.
struct RowsView {
    QGuiApplication& application = offscreenApplication();
    ScrollController controller;
    HeadlessView view{kViewSize, kDpr};

    explicit RowsView(bool fixedExtent)
    {
        ScrollViewOptions options;
        options.scrollable.controller = &controller;
        view.setContent(std::make_shared<ListView>(
            options,
            SliverChildBuilderDelegate{
                [](BuildContext&, int index) -> ComponentPtr { return textRow(index); }, kRows, {}},
            fixedExtent ? std::optional(kRowHeight) : std::nullopt));
        view.pump();
    }
};

// A touch that drags 240 px up in five frames and lets go, then the fling to its rest; each
// frame is timed from the input to the finished image. After each frame the same layers are
// composed again, unchanged: the cost of replaying those rows' display lists alone.
void flingOverTextRows(benchmark::State& state)
{
    RowsView rows(false);
    HeadlessView& view = rows.view;
    bench::ReplayedFrames frame(view, kFrame);
    for (auto _ : state) {
        state.PauseTiming();
        rows.controller.jumpTo(0.0);
        view.advance(milliseconds(1000));
        state.ResumeTiming();
        const QPointF from(400, 500);
        view.pointerDown(from, PointerDeviceKind::Touch);
        for (int step = 1; step <= 5; ++step)
            frame([&] {
                view.pointerMove(from - QPointF(0, 48.0 * step), PointerDeviceKind::Touch);
            });
        frame([&] { view.pointerUp(from - QPointF(0, 240.0), PointerDeviceKind::Touch); });
        while (!view.isIdle())
            frame([] {});
    }
    state.counters["rest px"] = rows.controller.offset();
    frame.report(state);
}
BENCHMARK(flingOverTextRows)->Unit(benchmark::kMillisecond);

// A jump from the top to row 9,000 and the frame that lays it out and paints it. A list of
// rows of any extent measures every row on the way; a fixed-extent list goes straight there.
void jumpToRow9000(benchmark::State& state, bool fixedExtent)
{
    RowsView rows(fixedExtent);
    for (auto _ : state) {
        state.PauseTiming();
        rows.controller.jumpTo(0.0);
        rows.view.pump();
        rows.view.pump();
        state.ResumeTiming();
        rows.controller.jumpTo(9'000 * kRowHeight);
        rows.view.pump();
    }
}

void jumpToRow9000AnyExtent(benchmark::State& state)
{
    jumpToRow9000(state, false);
}
BENCHMARK(jumpToRow9000AnyExtent)->Unit(benchmark::kMillisecond);

void jumpToRow9000FixedExtent(benchmark::State& state)
{
    jumpToRow9000(state, true);
}
BENCHMARK(jumpToRow9000FixedExtent)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
