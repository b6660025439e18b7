#pragma once

#include "toolkit/host/headless_view.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace bench {

// The frames of a motion on the wall clock: the slowest, their sum and how many.
struct DrawnFrames {
    double slowestMs = 0;
    double totalMs = 0;
    int count = 0;

    void add(double ms)
    {
        slowestMs = std::max(slowestMs, ms);
        totalMs += ms;
        ++count;
    }
};

// One frame 16 ms on, drawn into the view's image as a window would show it; its wall time in
// milliseconds.
inline double drawFrame(toolkit::HeadlessView& view)
{
    const auto start = std::chrono::steady_clock::now();
    view.advance(std::chrono::milliseconds(16));
    benchmark::DoNotOptimize(view.root().toImage());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The last frame's picture composed whole into a cleared image, in milliseconds: the floor a frame
// of that picture is held against. Drawing the unchanged frame again would not do, as its image
// is painted again only where something changed.
inline double composeWholeMs(toolkit::HeadlessView& view)
{
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(view.root().composeWhole());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Frames until the view has nothing more scheduled.
inline void drawFramesUntilIdle(toolkit::HeadlessView& view, DrawnFrames& frames)
{
    while (!view.isIdle())
        frames.add(drawFrame(view));
}

} // namespace bench
