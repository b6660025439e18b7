/*
 * Measures what drawing the theme preview's miniature screen costs frame by frame, once inside the
 * live preview with its taps and colour change, and once as a bare canvas. Each iteration builds a
 * new headless view, lets it settle with the timer stopped, then steps it in 16 ms frames through
 * FrameTimes, which renders an image per frame and keeps the slowest and the summed times.
 * Animations move by the view's own clock, so the 16 ms is a step of that clock and not a
 * deadline. The main microtask queue outlives the views, so it is drained both while settling and
 * within each timed frame.
 */
#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"

#include "app/gallery/scene_window.h"
#include "app/providers/settings_holders.h"
#include "app/views/theme/preview/mini_screen.h"
#include "app/views/theme/preview/theme_live_preview.h"

#include "lumiq_ui/gallery/gallery_scenes.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_custom_paint.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;
using views::theme::MiniScreenLook;
using views::theme::MiniScreenPainter;

constexpr QSizeF kPreviewBenchSize(400, 420);
constexpr double kPreviewBenchDpr = 2.0;
constexpr auto kPreviewBenchFrame = milliseconds(16);
constexpr int kPreviewBenchTransitions = 12;
constexpr double kMiniatureWidth = views::theme::ThemeLivePreview::kMiniatureWidth;
// The ratio is width over height, so dividing gives the height. Both benchmarks box the miniature
// to this size, which keeps their painted areas comparable.
constexpr double kMiniatureHeight = kMiniatureWidth / views::theme::ThemeLivePreview::kAspectRatio;

ComponentPtr benchWindow(ComponentPtr home)
{
    return lumiq::gallery::inTheme(
        lumiq::gallery::galleryTheme(lumiq::Brightness::Light, lumiq::gallery::kDefaultSeed),
        std::make_shared<ui::gallery::SceneAppWindow>(ui::gallery::SceneAppWindowOptions{
            .size = kPreviewBenchSize, .home = std::move(home)}));
}

// Runs untimed frames until the view has nothing scheduled. The queue is drained before the first
// idle check and after each step, because a microtask may itself ask for another frame. Content
// that animates without end would keep this loop from returning.
void rest(toolkit::HeadlessView& view)
{
    reactive::MicrotaskQueue::main().drain();
    while (!view.isIdle()) {
        view.advance(kPreviewBenchFrame);
        reactive::MicrotaskQueue::main().drain();
    }
}

// Tally over all iterations of one benchmark run: the slowest lap is the worst of the whole run,
// while the reported frame count is per iteration.
struct FrameTimes {
    bench::Lap slowest;
    bench::Lap total;
    double frames = 0;

    void frame(toolkit::HeadlessView& view)
    {
        // Rendering the image belongs to the lap, as painting would otherwise go uncounted. Input
        // given to the view before this call is outside the lap: it shows in the benchmark's own
        // time but not in the frame counters.
        const bench::Lap took = bench::timed([&view] {
            view.advance(kPreviewBenchFrame);
            reactive::MicrotaskQueue::main().drain();
            benchmark::DoNotOptimize(view.root().toImage());
        });
        // The two maxima are kept apart, so the slowest wall time and the slowest processor time
        // may come from different frames.
        slowest = {std::max(slowest.wall, took.wall), std::max(slowest.cpu, took.cpu)};
        total = {total.wall + took.wall, total.cpu + took.cpu};
        ++frames;
    }
    void report(benchmark::State& state) const
    {
        state.counters["frames"] = frames / double(state.iterations());
        state.counters["slowest frame cpu ms"] = slowest.cpu;
        state.counters["slowest frame wall ms"] = slowest.wall;
        state.counters["mean frame cpu ms"] = total.cpu / frames;
        state.counters["mean frame wall ms"] = total.wall / frames;
    }
};

// Where the one miniature on screen lies.
std::optional<QRectF> miniatureBounds(toolkit::RenderObject& at)
{
    if (auto* paint = dynamic_cast<toolkit::RenderCustomPaint*>(&at))
        if (dynamic_cast<const MiniScreenPainter*>(paint->painter()))
            return paint->transformTo(nullptr).mapRect(QRectF(QPointF(), paint->size()));
    // Depth first, and the first match wins. The visitor cannot stop the walk, so the check on
    // found makes the remaining siblings cost nothing.
    std::optional<QRectF> found;
    at.visitChildren([&found](toolkit::RenderObject& child) {
        if (!found)
            found = miniatureBounds(child);
    });
    return found;
}

// The live preview going through its transitions: the bar's slots tapped in turn, each page
// sliding in, then a new theme colour blending in; every frame of each is timed.
void liveThemePreviewTransitions(benchmark::State& state)
{
    offscreenApplication();
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        reactive::Container container;
        toolkit::HeadlessView view(kPreviewBenchSize, kPreviewBenchDpr);
        view.setContent(benchWindow(toolkit::ConstrainedBox::sized(
            kMiniatureWidth, kMiniatureHeight,
            std::make_shared<views::theme::ThemeLivePreview>(container))));
        rest(view);
        view.pump();
        // Measured once, after the layout has settled and with the timer stopped; every tap of
        // this iteration relies on the miniature staying in place.
        const std::optional<QRectF> bounds = miniatureBounds(view.root().renderView());
        state.ResumeTiming();
        if (!bounds) {
            // SkipWithError does not end a range-based loop by itself, hence the break.
            state.SkipWithError("no miniature is shown");
            break;
        }
        // The bar is laid out in twentieths of the width, with 1.5 of them as margin on either
        // side and four equal slots between. For a width of 200, u is 10 and a slot 42.5, so page
        // 1 is tapped 15 + 42.5 * 1.5 = 78.75 from the left and 30 above the bottom.
        const double u = bounds->width() / 20;
        const double slot = (bounds->width() - 3 * u) / 4;
        for (int transition = 0; transition < kPreviewBenchTransitions; ++transition) {
            // Runs 1, 2, 3, 0 and round again, so no two taps in a row name the same page.
            const int page = (transition + 1) % 4;
            view.tap(
                QPointF(bounds->left() + 1.5 * u + slot * (page + 0.5), bounds->bottom() - 3 * u));
            // One frame runs before isIdle is asked, so each tap counts at least one frame.
            times.frame(view);
            while (!view.isIdle())
                times.frame(view);
        }
        container.notifier(providers::themeSettingProvider)->update([](auto props) {
            props.primaryColor = models::ArgbColor(0xFFFF2D55);
            return props;
        });
        times.frame(view);
        while (!view.isIdle())
            times.frame(view);
        state.PauseTiming();
        // Swapping in an empty box takes the tree down while the timer is stopped. The view itself
        // is destroyed at the end of the loop body, when the timer is running again.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        rest(view);
        state.ResumeTiming();
    }
    times.report(state);
}
BENCHMARK(liveThemePreviewTransitions)->Unit(benchmark::kMillisecond);

// One miniature canvas alone, painted again each frame part-way through a slide, with nothing
// around it.
void oneMiniatureCanvasAlone(benchmark::State& state)
{
    offscreenApplication();
    FrameTimes times;
    const lumiq::ColorScheme scheme =
        lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, lumiq::gallery::kDefaultSeed);
    for (auto _ : state) {
        state.PauseTiming();
        // Declared before the view, and so destroyed after it: the builder in the view's tree
        // holds a reference to this notifier.
        toolkit::ValueNotifier<double> progress{0.0};
        toolkit::HeadlessView view(kPreviewBenchSize, kPreviewBenchDpr);
        view.setContent(benchWindow(std::make_shared<toolkit::ListenableBuilder>(
            progress, [&progress, &scheme](toolkit::BuildContext&) -> ComponentPtr {
                MiniScreenLook look;
                look.scheme = scheme;
                look.page = 1;
                look.previousPage = 0;
                look.progress = progress.value();
                return toolkit::ConstrainedBox::sized(
                    kMiniatureWidth, kMiniatureHeight,
                    std::make_shared<toolkit::CustomPaint>(
                        std::make_shared<MiniScreenPainter>(look)));
            })));
        rest(view);
        state.ResumeTiming();
        // As many frames as the transitions above draw, each with a new look.
        for (int frame = 0; frame < 19 * (kPreviewBenchTransitions + 1); ++frame) {
            // Progress steps through 0, 1/19 up to 18/19 and starts over, never reaching 1, so the
            // painter is always given an unfinished slide. With 12 transitions that makes 19 * 13
            // = 247 frames.
            progress.setValue(double(frame % 19) / 19.0);
            times.frame(view);
        }
        state.PauseTiming();
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        rest(view);
        state.ResumeTiming();
    }
    times.report(state);
}
BENCHMARK(oneMiniatureCanvasAlone)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
