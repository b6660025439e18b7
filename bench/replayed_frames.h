#pragma once

#include "bench/frame_lap.h"

#include "toolkit/host/headless_view.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace bench {

// Frames timed from the input to the finished image, each followed by the same layers composed
// whole into a cleared image: the cost of replaying the frame's display lists alone, the floor a
// frame is measured against. An unchanged frame's own image would not do, as it is painted again
// only where something changed. Both clocks are kept: on a shared, loaded machine a frame's wall
// time says as much about the neighbours as about the frame, its processor time does not.
class ReplayedFrames {
public:
    ReplayedFrames(toolkit::HeadlessView& view, std::chrono::milliseconds frameTime)
        : m_view(view), m_frameTime(frameTime)
    {}

    // Runs input, then one frame.
    void operator()(const std::function<void()>& input)
    {
        const Lap took = timed([&] {
            input();
            m_view.advance(m_frameTime);
            benchmark::DoNotOptimize(m_view.root().toImage());
        });
        const Lap replay = timed([&] { benchmark::DoNotOptimize(m_view.root().composeWhole()); });
        m_slowest = {std::max(m_slowest.wall, took.wall), std::max(m_slowest.cpu, took.cpu)};
        m_total = {m_total.wall + took.wall, m_total.cpu + took.cpu};
        m_replayed = {m_replayed.wall + replay.wall, m_replayed.cpu + replay.cpu};
        m_worstRatio = std::max(m_worstRatio, took.cpu / replay.cpu);
        ++m_frames;
    }

    void report(benchmark::State& state) const
    {
        state.counters["frames"] = m_frames / double(state.iterations());
        state.counters["slowest frame cpu ms"] = m_slowest.cpu;
        state.counters["slowest frame wall ms"] = m_slowest.wall;
        state.counters["mean frame cpu ms"] = m_total.cpu / m_frames;
        state.counters["mean replay cpu ms"] = m_replayed.cpu / m_frames;
        state.counters["mean frame / replay"] = m_total.cpu / m_replayed.cpu;
        state.counters["worst frame / replay"] = m_worstRatio;
    }

private:
    toolkit::HeadlessView& m_view;
    std::chrono::milliseconds m_frameTime;
    double m_frames = 0.0;
    Lap m_slowest, m_total, m_replayed;
    double m_worstRatio = 0.0;
};

} // namespace bench
