#include "app/views/dashboard/probe_start_hold.h"

#include "app/providers/route_tracker.h"

#include "reactive/container.h"

namespace dashboard {

void ProbeStartHold::start(reactive::Container& container, reactive::TimerService& timers,
                           Update update)
{
    m_timers = &timers;
    m_update = std::move(update);
    m_watch =
        container.listen(providers::routeTrackerProvider.select(
                             [](const providers::RouteState& route) { return route.proxied; }),
                         [this](const bool*, const bool& proxied) { follow(proxied); });
}

void ProbeStartHold::dispose()
{
    m_watch = {};
    m_timer.cancel();
}

void ProbeStartHold::follow(bool proxied)
{
    m_timer.cancel();
    m_update([&] {
        if (!proxied)
            return;
        m_timer = m_timers->schedule(kHold, [this] { m_update([] {}); });
    });
}

} // namespace dashboard
