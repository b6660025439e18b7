#pragma once

#include "app/models/core/vpn_options.h"
#include "reactive/serial_task_scheduler.h"

#include "reactive/lifetime_token.h"
#include "reactive/subscription.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace common {
class Debouncer;
}
namespace reactive {
class Container;
}

namespace providers {

class GlobalState;
class ProfileApplier;
class TrafficPort;

enum class RunIntent { Stop, Start };
// An initialising start pushes the configuration with force and starts the listeners with it.
enum class Initialize { No, Yes };

// The TUN and system-proxy options the listeners start with.
using VpnOptionsSource = std::function<QCoro::Task<models::VpnOptions>()>;

struct RunningSwitchPorts {
    ProfileApplier& applier;
    TrafficPort& traffic;
    // vpnOptionsProvider when none is given.
    VpnOptionsSource vpnOptions{};
    // Whether a start may connect now; always when none is given. The panel edition connects
    // only once its user has signed in.
    std::function<bool()> mayConnect{};
};

// Whether the core's listeners are on, as the whole interface shows it: the start time, the
// run time derived from it, the listener switch, and the ticker that counts the run time and
// refreshes the traffic once a second while the window is visible. A request changes the state
// at once, before the core is asked, so repeated clicks always see the latest intention; a
// newer request supersedes an older one, whose late results neither revert nor clear anything.
// Listener changes run one at a time in request order, apart from setup runs. Lives as long as
// the program.
class RunningSwitch final {
public:
    RunningSwitch(reactive::Container& container, common::Debouncer& debouncer, GlobalState& global,
                  RunningSwitchPorts ports);
    ~RunningSwitch();
    RunningSwitch(const RunningSwitch&) = delete;
    RunningSwitch& operator=(const RunningSwitch&) = delete;

    // The start and stop controls. A plain start before the application finished initialising
    // does nothing, and a start that may not connect answers false and changes nothing; a stop
    // never initialises.
    QCoro::Task<bool> switchRunning(RunIntent intent, Initialize initialize = Initialize::No);
    // Failures of a still current request revert the state and reach the caller; a core that
    // is gone stops the listeners all the same.
    QCoro::Task<bool> setRunning(RunIntent intent, Initialize initialize);
    void applyRunningSwitch(RunIntent intent);
    // Turns a running core's listeners off while suspended and on again after, debounced.
    void scheduleSuspend();
    // Once, at launch: starts the listeners when the settings ask for it and a start may connect,
    // else only pushes the configuration.
    QCoro::Task<void> startOnLaunch();
    // The core went away under the listeners: the state shows stopped at once, so that nothing
    // on the desktop points at a port nobody serves any more, and any request still under way
    // is superseded. Asks nothing of the core.
    void coreLost();
    // Once the core is back: starts the listeners again when they ran when it was lost and
    // nobody asked for a start or stop since. False when it had nothing to resume.
    QCoro::Task<bool> resumeAfterLostCore();
    // Has the core reset its counters without waiting, and clears the traffic state.
    void resetCoreTraffic();
    // Milliseconds since the start, or none while stopped.
    void updateRunTime();

private:
    struct Request {
        RunIntent intent;
        Initialize initialize;
        std::optional<reactive::Milliseconds> previousStartTime;
    };
    using RequestHandle = std::shared_ptr<const Request>;

    QCoro::Task<bool> start(RequestHandle request);
    QCoro::Task<bool> stop(RequestHandle request);
    QCoro::Task<void> queueListenerChange(RequestHandle request);
    QCoro::Task<void> changeListeners(RequestHandle request);
    QCoro::Task<void> applyCoreRunning(RunIntent intent);
    QCoro::Task<void> applySuspend();
    void revert(const RequestHandle& request);
    void startTicker();
    void stopTicker();
    void scheduleTick();
    void tick();
    [[nodiscard]] reactive::Milliseconds now() const;

    reactive::Container& m_container;
    common::Debouncer& m_debouncer;
    GlobalState& m_global;
    RunningSwitchPorts m_ports;
    reactive::SerialTaskScheduler m_runScheduler;
    RequestHandle m_currentRequest;
    // The stop that coreLost made, while it is still the current request.
    RequestHandle m_lostRequest;
    // On the container's monotonic clock, so that a change of the wall clock never shows as
    // run time.
    std::optional<reactive::Milliseconds> m_startTime;
    reactive::TimerHandle m_ticker;
    reactive::Subscription m_visible;
    reactive::Subscription m_trayTitle;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
