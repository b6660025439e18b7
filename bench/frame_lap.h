#pragma once

#include <chrono>
#include <ctime>
#include <functional>

namespace bench {

// The process's processor time, in milliseconds: what a frame costs whatever else runs beside it.
// Every thread of the process counts, for the painting thread hands a large fill or a turned
// image to Qt's threads and waits for them, and its own time would leave that work out.
inline double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// One piece of work timed twice: on the wall clock and in the process's processor time.
struct Lap {
    double wall = 0.0;
    double cpu = 0.0;
};

inline Lap timed(const std::function<void()>& work)
{
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = processCpuMs();
    work();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart)
                .count(),
            processCpuMs() - cpuStart};
}

} // namespace bench
