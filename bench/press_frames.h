#pragma once

#include "lumiq_ui/press/card_surface.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/host/render_view.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// How many times the card surfaces below `node` have painted.
inline int surfacePaints(toolkit::RenderObject& node)
{
    int count = 0;
    if (const auto* surface = dynamic_cast<const lumiq::RenderCardSurface*>(&node))
        count += surface->paintCount();
    node.visitChildren([&count](toolkit::RenderObject& child) { count += surfacePaints(child); });
    return count;
}

// Times the frame of a touch going down at `at`; the release and the `settle` after it are not
// timed. Reports how many surfaces each press frame painted.
inline void timePressFrames(benchmark::State& state, toolkit::HeadlessView& view, QPointF at,
                            std::chrono::milliseconds settle)
{
    int painted = 0;
    int presses = 0;
    int before = surfacePaints(view.root().renderView());
    for (auto _ : state) {
        view.pointerDown(at, toolkit::PointerDeviceKind::Touch);
        view.pump();
        state.PauseTiming();
        painted += surfacePaints(view.root().renderView()) - before;
        ++presses;
        view.pointerUp(at, toolkit::PointerDeviceKind::Touch);
        view.advance(settle);
        before = surfacePaints(view.root().renderView());
        state.ResumeTiming();
    }
    state.counters["surfacesPaintedPerPress"] = double(painted) / presses;
}

} // namespace bench
