/*
 * Measures the time since the last refresh on the timer service's clock, and runs a one-second
 * timer that keeps the displayed countdown in step. Marking a refresh starts the chain, and each
 * tick schedules the next until nothing remains. Resetting or disposing cancels it.
 */
#include "app/xboard/view_models/xb_refresh_throttle_guard.h"

namespace xbpanel {

XbRefreshThrottleGuard::XbRefreshThrottleGuard(reactive::TimerService& timers,
                                               std::function<void()> onChanged)
    : m_timers(timers), m_onChanged(std::move(onChanged))
{}

int XbRefreshThrottleGuard::remainingSeconds() const
{
    if (!m_refreshedAt)
        return 0;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(m_timers.now() - *m_refreshedAt).count();
    // Elapsed time is cut to whole seconds, so 59.9 s still gives 60 - 59 = 1 and 60 s gives 0.
    return elapsed > 59 ? 0 : static_cast<int>(60 - elapsed);
}

void XbRefreshThrottleGuard::markRefreshed()
{
    m_refreshedAt = m_timers.now();
    m_timer.cancel();
    m_throttleSeconds = remainingSeconds();
    if (m_throttleSeconds > 0 && m_mounted)
        scheduleTick();
}

void XbRefreshThrottleGuard::reset()
{
    m_timer.cancel();
    m_refreshedAt.reset();
    m_throttleSeconds = 0;
}

void XbRefreshThrottleGuard::dispose()
{
    m_timer.cancel();
    m_mounted = false;
}

void XbRefreshThrottleGuard::scheduleTick()
{
    m_timer = m_timers.schedule(std::chrono::seconds(1), [this] { tick(); });
}

void XbRefreshThrottleGuard::tick()
{
    const int remaining = remainingSeconds();
    if (remaining != m_throttleSeconds && m_mounted) {
        m_throttleSeconds = remaining;
        if (m_onChanged)
            m_onChanged();
    }
    if (remaining >= 1 && m_mounted)
        scheduleTick();
}

} // namespace xbpanel
