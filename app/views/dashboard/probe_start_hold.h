#pragma once

#include "app/providers/route_tracker.h"

#include "reactive/timer_service.h"

#include <chrono>
#include <functional>

namespace views::dashboard {

// The first answers of the routed probes after the core starts often fail while the traffic
// takeover settles. For 5 seconds after the route turns proxied a card shows a failed probe as
// still probing, so that a start does not flash a failure. Only a change of `proxied` opens the
// hold: a card shown on an already proxied route shows a failure at once. It decides nothing
// about the probes; the card asks isActive() while it builds.
class ProbeStartHold final {
public:
    static constexpr std::chrono::milliseconds kHold{5000};
    // The host's state update: runs the change and rebuilds the host.
    using Update = std::function<void(const std::function<void()>&)>;

    ProbeStartHold() = default;
    ProbeStartHold(const ProbeStartHold&) = delete;
    ProbeStartHold& operator=(const ProbeStartHold&) = delete;

    // Whether the route is proxied: the host listens to it and hands each change to follow().
    static auto proxiedRoute()
    {
        return providers::routeTrackerProvider.select(
            [](const providers::RouteState& route) { return route.proxied; });
    }

    // Called first when the host's state is set up.
    void start(reactive::TimerService& timers, Update update);
    void follow(bool proxied);
    [[nodiscard]] bool isActive() const { return m_timer.isPending(); }
    // Called from the host's dispose: a timer cancelled here never fires.
    void dispose();

private:
    reactive::TimerService* m_timers = nullptr;
    Update m_update;
    reactive::TimerHandle m_timer;
};

} // namespace views::dashboard
