#pragma once

#include "reactive/timer_service.h"

#include <functional>
#include <optional>

namespace xbpanel {

// Refuses a manual refresh for 60 seconds after the last one finished. Whether a refresh is
// allowed is read from the clock at the time of the request; `throttleSeconds` only feeds the
// countdown next to the refresh action and may lag it by up to a tick.
class XbRefreshThrottleGuard final {
public:
    explicit XbRefreshThrottleGuard(reactive::TimerService& timers,
                                    std::function<void()> onChanged = {});
    XbRefreshThrottleGuard(const XbRefreshThrottleGuard&) = delete;
    XbRefreshThrottleGuard& operator=(const XbRefreshThrottleGuard&) = delete;

    // 60 right after markRefreshed(), counting down in whole seconds to 0.
    [[nodiscard]] int remainingSeconds() const;
    [[nodiscard]] bool isThrottled() const { return remainingSeconds() > 0; }
    [[nodiscard]] int throttleSeconds() const { return m_throttleSeconds; }
    [[nodiscard]] bool isTicking() const { return m_timer.isPending(); }

    // Does not announce the change: the caller redraws after its refresh anyway.
    void markRefreshed();
    // Forgets the last refresh, as after a new sign-in.
    void reset();
    void dispose();

private:
    void scheduleTick();
    void tick();

    reactive::TimerService& m_timers;
    std::function<void()> m_onChanged;
    reactive::TimerHandle m_timer;
    std::optional<reactive::Milliseconds> m_refreshedAt;
    int m_throttleSeconds = 0;
    bool m_mounted = true;
};

} // namespace xbpanel
