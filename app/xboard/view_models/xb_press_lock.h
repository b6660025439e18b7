#pragma once

#include "reactive/timer_service.h"

#include <chrono>

namespace xbpanel {

// Swallows presses for a while after an accepted one, whatever the first press's action does,
// and numbers the actions begun so that only the newest one reports its outcome. A press the
// lock accepts may still begin no action (the orb is booting, the connect guard refuses).
class XbPressLock final {
public:
    static constexpr std::chrono::milliseconds kWindow{800};

    explicit XbPressLock(reactive::TimerService& timers) : m_timers(timers) {}

    // False for a press within the window of the last accepted one.
    [[nodiscard]] bool tryPress();
    // The new action's generation.
    [[nodiscard]] long long beginAction() { return ++m_generation; }
    [[nodiscard]] bool isNewest(long long generation) const { return generation == m_generation; }

private:
    reactive::TimerService& m_timers;
    reactive::TimerHandle m_window;
    long long m_generation = 0;
};

} // namespace xbpanel
