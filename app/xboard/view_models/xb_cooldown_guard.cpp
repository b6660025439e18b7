/*
 * Runs the countdown as a chain of one-second timers, each tick scheduling the next while seconds
 * remain. One handle holds the pending timer, and starting, resetting and disposing all cancel it
 * first, so a restart does not leave the old chain counting alongside the new one.
 */
#include "app/xboard/view_models/xb_cooldown_guard.h"

namespace xbpanel {

XbCooldownGuard::XbCooldownGuard(reactive::TimerService& timers, std::function<void()> onChanged)
    : m_timers(timers), m_onChanged(std::move(onChanged))
{}

void XbCooldownGuard::startCooldown()
{
    m_timer.cancel();
    if (!m_mounted)
        return;
    m_cooldown = kSeconds;
    changed();
    scheduleTick();
}

void XbCooldownGuard::resetCooldown()
{
    m_timer.cancel();
    if (!m_mounted)
        return;
    m_cooldown = 0;
    changed();
}

void XbCooldownGuard::dispose()
{
    m_timer.cancel();
    m_mounted = false;
}

void XbCooldownGuard::scheduleTick()
{
    // The callback keeps a bare `this`, so it must not run once the guard is destroyed.
    m_timer = m_timers.schedule(std::chrono::seconds(1), [this] { tick(); });
}

void XbCooldownGuard::tick()
{
    if (!m_mounted)
        return;
    --m_cooldown;
    changed();
    if (m_cooldown > 0)
        scheduleTick();
}

void XbCooldownGuard::changed()
{
    // Calling an empty std::function would throw, and the constructor's default is empty.
    if (m_onChanged)
        m_onChanged();
}

} // namespace xbpanel
