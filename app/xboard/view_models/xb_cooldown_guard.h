#pragma once

#include "reactive/timer_service.h"

#include <functional>

namespace xbpanel {

// A 60-second countdown after an action that must not be repeated at once (sending an e-mail
// code). It counts in one-second ticks of the given clock and stops its timer at 0 and on
// dispose(); a disposed guard changes nothing more.
class XbCooldownGuard final {
public:
    static constexpr int kSeconds = 60;

    explicit XbCooldownGuard(reactive::TimerService& timers, std::function<void()> onChanged = {});
    XbCooldownGuard(const XbCooldownGuard&) = delete;
    XbCooldownGuard& operator=(const XbCooldownGuard&) = delete;

    [[nodiscard]] int cooldown() const { return m_cooldown; }
    [[nodiscard]] bool isTicking() const { return m_timer.isPending(); }

    // Starts over from 60, also during a countdown.
    void startCooldown();
    void resetCooldown();
    void dispose();

private:
    void scheduleTick();
    void tick();
    void changed();

    reactive::TimerService& m_timers;
    std::function<void()> m_onChanged;
    reactive::TimerHandle m_timer;
    int m_cooldown = 0;
    bool m_mounted = true;
};

} // namespace xbpanel
