#pragma once

#include <sys/types.h>

#include <ctime>

// CPU seconds every thread of a process has used so far, this one's or another's (a child, the
// core): the wall time of a path that crosses processes grows with the load, while the CPU both
// sides spend on it does not, so their sum is the figure to compare with a reference's.
inline double cpuSecondsOf(pid_t pid)
{
    clockid_t clock = 0;
    timespec used{};
    if (::clock_getcpuclockid(pid, &clock) != 0 || ::clock_gettime(clock, &used) != 0)
        return 0;
    return double(used.tv_sec) + double(used.tv_nsec) * 1e-9;
}
