#include "bench/drawn_frames.h"
#include "bench/offscreen_application.h"
#include "bench/thousand_node_page.h"
#include "lumiq_ui/chrome/navigation_dock.h"
#include "lumiq_ui/chrome/navigation_dock_geometry.h"
#include "lumiq_ui/glass/liquid_glass_host.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/hct/color_scheme.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/theme_data.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stack_components.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lumiq;
using std::chrono::milliseconds;
using toolkit::ComponentPtr;

// The bottom of a phone-sized window at device pixel ratio 2 (or 1): the dock of five destinations
// over the 1,000-node page, which fills the window and is cut off at its edges.
constexpr QSizeF kDockView(400, 140);
constexpr double kDockDpr = 2.0;
constexpr int kDestinations = 5;
// The dock's bar: 21 in from the window's sides, 62 high, 21 above the bottom edge.
constexpr double kBarLeft = 21;
constexpr double kBarWidth = 400 - 42;
constexpr double kBarMiddle = 140 - 21 - 31;
// One sweep of the finger across the bar and back, a step per frame.
constexpr int kSweepFrames = 60;

// Flat, or glass at either quality.
enum class Look { Flat, StandardGlass, UltraGlass };

ComponentPtr dockOverPage(Look look)
{
    const GlyphPtr ring = std::make_shared<const Glyph>(
        Glyph{{std::make_shared<GlyphCircle>(GlyphRole::Body, 12, 12, 8),
               std::make_shared<GlyphCircle>(GlyphRole::Detail, 12, 12, 3, GlyphFill::Solid)}});
    std::vector<NavigationDockDestination> destinations;
    for (const char* label : {"Proxies", "Profiles", "Requests", "Connections", "Settings"})
        destinations.push_back({ring, label});
    ComponentPtr stack = std::make_shared<toolkit::Stack>(
        std::vector<ComponentPtr>{toolkit::Positioned::fill(thousandNodePage(0x40)),
                                  std::make_shared<toolkit::Align>(
                                      std::make_shared<NavigationDock>(destinations, 0, [](int) {}),
                                      toolkit::Alignment::bottomCenter)});
    return std::make_shared<Theme>(
        ThemeData::create({.colorScheme = ColorScheme::fromSeed(Brightness::Light, 0xFF6750A4)}),
        std::make_shared<ViewScope>(
            kDockView, true, QSizeF(),
            std::make_shared<LiquidGlassScope>(
                look != Look::Flat,
                look == Look::UltraGlass ? LiquidGlassQuality::Ultra : LiquidGlassQuality::Standard,
                std::make_shared<LiquidGlassHost>(look != Look::Flat, std::move(stack)))));
}

QPointF slotCentre(double index)
{
    const DockSlots dock = DockSlots::of(kBarWidth, kDestinations);
    return {kBarLeft + DockSlots::kContentInset + dock.inset + (index + 0.5) * dock.pitch,
            kBarMiddle};
}

// The dock with nothing moving, composed whole: the floor a drag frame is held against.
double restFrameMs(toolkit::HeadlessView& view)
{
    bench::DrawnFrames rest;
    for (int i = 0; i < 30; ++i)
        rest.add(bench::composeWholeMs(view));
    return rest.totalMs / rest.count;
}

// The finger holds the lens lifted and sweeps it from the first item past the last and back,
// one step per frame, each frame timed (input, springs, layout, paint and the glass capture);
// then it lifts and the frames until the dock rests are timed too. Counters: the slowest and
// the mean frame, the dock at rest, and the slowest frame's ratio to it.
void dragDockLens(benchmark::State& state, Look look, double dpr = kDockDpr)
{
    offscreenApplication();
    toolkit::HeadlessView view(kDockView, dpr);
    view.setContent(dockOverPage(look));
    (void)view.render();
    const double rest = restFrameMs(view);
    const QPointF from = slotCentre(0);
    const QPointF to = slotCentre(kDestinations - 1) + QPointF(40, 0);
    const auto sweep = [&](bench::DrawnFrames& frames) {
        view.pointerDown(from, toolkit::PointerDeviceKind::Touch);
        frames.add(bench::drawFrame(view));
        for (int i = 1; i <= kSweepFrames; ++i) {
            const double t =
                i <= kSweepFrames / 2 ? 2.0 * i / kSweepFrames : 2.0 - 2.0 * i / kSweepFrames;
            view.pointerMove(from + (to - from) * t, toolkit::PointerDeviceKind::Touch);
            frames.add(bench::drawFrame(view));
        }
        view.pointerUp(from, toolkit::PointerDeviceKind::Touch);
        bench::drawFramesUntilIdle(view, frames);
    };
    bench::DrawnFrames warmUp;
    sweep(warmUp);
    bench::DrawnFrames frames;
    for (auto _ : state)
        sweep(frames);
    state.counters["slowest frame ms"] = frames.slowestMs;
    state.counters["mean frame ms"] = frames.totalMs / std::max(1, frames.count);
    state.counters["rest frame ms"] = rest;
    state.counters["slowest to rest"] = frames.slowestMs / rest;
    state.counters["mean to rest"] = frames.totalMs / std::max(1, frames.count) / rest;
    state.counters["frames"] = double(frames.count) / double(state.iterations());
}

void dragDockLensFlat(benchmark::State& state)
{
    dragDockLens(state, Look::Flat);
}
BENCHMARK(dragDockLensFlat)->Unit(benchmark::kMillisecond)->Iterations(5);

void dragDockLensStandardGlass(benchmark::State& state)
{
    dragDockLens(state, Look::StandardGlass);
}
BENCHMARK(dragDockLensStandardGlass)->Unit(benchmark::kMillisecond)->Iterations(5);

void dragDockLensUltraGlass(benchmark::State& state)
{
    dragDockLens(state, Look::UltraGlass);
}
BENCHMARK(dragDockLensUltraGlass)->Unit(benchmark::kMillisecond)->Iterations(5);

void dragDockLensStandardGlassAtDpr1(benchmark::State& state)
{
    dragDockLens(state, Look::StandardGlass, 1.0);
}
BENCHMARK(dragDockLensStandardGlassAtDpr1)->Unit(benchmark::kMillisecond)->Iterations(5);

void dragDockLensUltraGlassAtDpr1(benchmark::State& state)
{
    dragDockLens(state, Look::UltraGlass, 1.0);
}
BENCHMARK(dragDockLensUltraGlassAtDpr1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
