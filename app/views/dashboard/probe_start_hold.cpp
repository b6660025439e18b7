/*
 * Keeps the hold as one timer, which each route change cancels and may start again.
 */
#include "app/views/dashboard/probe_start_hold.h"

namespace views::dashboard {

void ProbeStartHold::start(reactive::TimerService& timers, Update update)
{
    m_timers = &timers;
    m_update = std::move(update);
}

void ProbeStartHold::dispose()
{
    m_timer.cancel();
}

void ProbeStartHold::follow(bool proxied)
{
    m_timer.cancel();
    m_update([&] {
        if (!proxied)
            return;
        // The empty update just rebuilds the host.
        m_timer = m_timers->schedule(kHold, [this] { m_update([] {}); });
    });
}

} // namespace views::dashboard
