#include "bench/offscreen_application.h"

#include "app/gallery/start_frame_scenes.h"

#include "lumiq_ui/gallery/gallery_scenes.h"
#include "lumiq_ui/theme/theme.h"
#include "toolkit/host/headless_view.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr double kStartFrameDpr = 2.0;

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The program's start frame built in a fresh 1280 x 720 view at dpr 2 and drawn: the first
// frame (the root view, its managers and the header over a page that waits for the view's
// size) and the frame after it, the first to draw the home with its sidebar, each counted from
// the moment the frame is built.
void startFrameFirstFrames(benchmark::State& state)
{
    offscreenApplication();
    const auto theme =
        lumiq::gallery::galleryTheme(lumiq::Brightness::Light, lumiq::gallery::kDefaultSeed);
    double firstFrameMs = 0;
    double homeFrameMs = 0;
    double slowestHomeFrameMs = 0;
    for (auto _ : state) {
        toolkit::HeadlessView view(ui::gallery::kStartFrameWide, kStartFrameDpr);
        const auto start = std::chrono::steady_clock::now();
        view.setContent(std::make_shared<lumiq::Theme>(
            theme, ui::gallery::startFrame(ui::gallery::kStartFrameWide)));
        view.pump();
        benchmark::DoNotOptimize(view.root().toImage());
        firstFrameMs += msSince(start);
        // The view's size is reported after the first frame.
        view.advance(std::chrono::milliseconds(16));
        benchmark::DoNotOptimize(view.root().toImage());
        const double home = msSince(start);
        homeFrameMs += home;
        slowestHomeFrameMs = std::max(slowestHomeFrameMs, home);
    }
    const double runs = double(state.iterations());
    state.counters["first frame ms"] = firstFrameMs / runs;
    state.counters["home drawn ms"] = homeFrameMs / runs;
    state.counters["slowest home drawn ms"] = slowestHomeFrameMs;
}
BENCHMARK(startFrameFirstFrames)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
