#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"
#include "bench/striped_text_row.h"
#include "lumiq_ui/scroll.h"
#include "lumiq_ui/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using namespace toolkit;
using std::chrono::milliseconds;

constexpr QSizeF kBarViewSize(800, 600);
constexpr double kBarDpr = 2.0;
constexpr int kBarRows = 10'000;
constexpr double kBarRowHeight = 32.0;
constexpr auto kBarFrame = milliseconds(16);

// 10,000 fixed-height text rows under a desktop kit theme, with or without the kit scrollbar
// around them.
struct BarredRows {
    QGuiApplication& application = offscreenApplication();
    ScrollController controller;
    HeadlessView view{kBarViewSize, kBarDpr};

    explicit BarredRows(bool withBar)
    {
        ScrollViewOptions options;
        options.scrollable.controller = &controller;
        ComponentPtr list = std::make_shared<ListView>(
            options,
            SliverChildBuilderDelegate{[](BuildContext&, int index) -> ComponentPtr {
                                           return stripedTextRow(
                                               {kBarRowHeight, 14, EdgeInsets::symmetric(16, 7)},
                                               index, QString("Connection %1").arg(index + 1));
                                       },
                                       kBarRows,
                                       {}},
            kBarRowHeight);
        if (withBar) {
            lumiq::ScrollbarOptions bar;
            bar.controller = &controller;
            bar.ownBar = true;
            list = std::make_shared<lumiq::Scrollbar>(std::move(bar), std::move(list));
        }
        view.setContent(std::make_shared<lumiq::Theme>(
            lumiq::ThemeData::create(
                {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4),
                 .platform = lumiq::TargetPlatform::Windows}),
            std::move(list)));
        view.pump();
    }
};

using bench::Lap;
using bench::timed;

// A touch drags 240 px up in five frames and lets go; the fling runs to its rest, each frame
// timed from the input to the finished image. Only the frames while the list moves count: the
// bar's fade afterwards is drawn untimed, so both variants are compared frame for frame over
// the same motion (Arg 0: the bare list, Arg 1: with the kit scrollbar).
void flingTenThousandRows(benchmark::State& state)
{
    BarredRows rows(state.range(0) != 0);
    HeadlessView& view = rows.view;
    double frames = 0.0;
    Lap slowest, total;
    const auto frame = [&](const std::function<void()>& input) {
        const Lap took = timed([&] {
            input();
            view.advance(kBarFrame);
            benchmark::DoNotOptimize(view.root().toImage());
        });
        slowest = {std::max(slowest.wall, took.wall), std::max(slowest.cpu, took.cpu)};
        total = {total.wall + took.wall, total.cpu + took.cpu};
        ++frames;
    };
    for (auto _ : state) {
        state.PauseTiming();
        rows.controller.jumpTo(0.0);
        while (!view.isIdle())
            view.advance(kBarFrame);
        state.ResumeTiming();
        const QPointF from(400, 500);
        view.pointerDown(from, PointerDeviceKind::Touch);
        for (int step = 1; step <= 5; ++step)
            frame([&] {
                view.pointerMove(from - QPointF(0, 48.0 * step), PointerDeviceKind::Touch);
            });
        frame([&] { view.pointerUp(from - QPointF(0, 240.0), PointerDeviceKind::Touch); });
        while (rows.controller.position().isScrolling())
            frame([] {});
        state.PauseTiming();
        while (!view.isIdle())
            view.advance(kBarFrame);
        state.ResumeTiming();
    }
    state.counters["rest px"] = rows.controller.offset();
    state.counters["frames"] = frames / double(state.iterations());
    state.counters["slowest frame cpu ms"] = slowest.cpu;
    state.counters["slowest frame wall ms"] = slowest.wall;
    state.counters["mean frame cpu ms"] = total.cpu / frames;
    state.counters["mean frame wall ms"] = total.wall / frames;
}
BENCHMARK(flingTenThousandRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
