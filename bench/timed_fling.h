#pragma once

#include "bench/frame_lap.h"

#include "toolkit/gestures/pointer_event.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"

#include <benchmark/benchmark.h>

#include <QPointF>

#include <algorithm>
#include <chrono>
#include <functional>

namespace bench {

// A touch drags 240 px up from `from` in five frames and lets go; the fling runs to its rest,
// each frame timed from the input to the finished image. Only the frames while the list moves
// count: the list is brought to rest untimed before and after, so variants are compared frame
// for frame over the same motion. One untimed fling comes first: a list that measures its rows as
// they come then knows them all along the way, and every timed fling moves alike. Reports the
// slowest and the mean frame. A page whose rows keep a clock ticking (how long ago something
// was updated) is never idle: `keepsTicking` then counts it at rest once no frame is scheduled.
enum class Ticking { No, Yes };
inline void timeTouchFlings(benchmark::State& state, toolkit::HeadlessView& view,
                            toolkit::ScrollPosition& position, QPointF from,
                            std::chrono::milliseconds frameTime, Ticking keepsTicking = Ticking::No)
{
    using toolkit::PointerDeviceKind;
    double frames = 0.0;
    Lap slowest, total;
    const auto frame = [&](const std::function<void()>& input) {
        const Lap took = timed([&] {
            input();
            view.advance(frameTime);
            benchmark::DoNotOptimize(view.root().toImage());
        });
        slowest = {std::max(slowest.wall, took.wall), std::max(slowest.cpu, took.cpu)};
        total = {total.wall + took.wall, total.cpu + took.cpu};
        ++frames;
    };
    const auto rest = [&] {
        while (keepsTicking == Ticking::Yes ? view.scheduler().hasScheduledFrame() : !view.isIdle())
            view.advance(frameTime);
    };
    const auto fling = [&](const std::function<void(const std::function<void()>&)>& step) {
        view.pointerDown(from, PointerDeviceKind::Touch);
        for (int move = 1; move <= 5; ++move)
            step([&] {
                view.pointerMove(from - QPointF(0, 48.0 * move), PointerDeviceKind::Touch);
            });
        step([&] { view.pointerUp(from - QPointF(0, 240.0), PointerDeviceKind::Touch); });
        while (position.isScrolling())
            step([] {});
    };
    position.jumpTo(0.0);
    rest();
    fling([&](const std::function<void()>& input) {
        input();
        view.advance(frameTime);
        benchmark::DoNotOptimize(view.root().toImage());
    });
    rest();
    for (auto _ : state) {
        state.PauseTiming();
        position.jumpTo(0.0);
        rest();
        state.ResumeTiming();
        fling(frame);
        state.PauseTiming();
        rest();
        state.ResumeTiming();
    }
    state.counters["rest px"] = position.pixels();
    state.counters["frames"] = frames / double(state.iterations());
    state.counters["slowest frame cpu ms"] = slowest.cpu;
    state.counters["slowest frame wall ms"] = slowest.wall;
    state.counters["mean frame cpu ms"] = total.cpu / frames;
    state.counters["mean frame wall ms"] = total.wall / frames;
}

// The same over the one list a controller scrolls.
inline void timeTouchFlings(benchmark::State& state, toolkit::HeadlessView& view,
                            toolkit::ScrollController& controller, QPointF from,
                            std::chrono::milliseconds frameTime, Ticking keepsTicking = Ticking::No)
{
    timeTouchFlings(state, view, controller.position(), from, frameTime, keepsTicking);
}

} // namespace bench
