#pragma once

#include "app/common/function_tag.h"
#include "app/core/core_event_listener.h"
#include "app/providers/actions/updating_action.h"

#include "reactive/lifetime_token.h"
#include "reactive/subscription.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <functional>
#include <string>
#include <vector>

namespace common {
class Debouncer;
class Throttler;
} // namespace common
namespace core {
class CoreEventManager;
}
namespace providers {
class ProxiesPort;
class ResourcesPort;
class RouteSnapshotPort;
} // namespace providers
namespace reactive {
class Container;
}

namespace manager {

class SetupTriggers;

struct CoreContainerPorts {
    core::CoreEventManager& events;
    SetupTriggers& setup;
    providers::ProxiesPort& proxies;
    // Queues a result the core measured on its own with the delay tests' results.
    std::function<void(const models::Delay&)> addDelay;
    providers::ResourcesPort& resources;
    providers::RouteSnapshotPort& routes;
    // Whether the window is in the foreground; a crash is announced only then.
    std::function<bool()> isInForeground;
    // The running core went away: the desktop is put back and the core brought back up.
    std::function<void()> coreLost;
};

// Keeps the running core in step with the settings and turns the core's events into state.
// Setting changes become setup work: a profile switch a full setup after the frame, the
// run-time parameters a configuration update, the setup inputs a debounced apply, a later edit
// of the global rules a re-apply. Core events fill the runtime lists; bursts of delay results
// and loaded providers each end in one group refresh 5 s after the last, and error logs and
// dialer loops show at most one banner per 3 s. A crash of the connected core disconnects it,
// says so in the user's words and hands it to the recovery. The loaded, delay, request and
// crash handlers run as tasks nobody awaits, so their failures are reported rather than
// reaching the event dispatcher. Lives as long as the program, on the main thread; every port
// outlives it.
class CoreContainer final : private core::CoreEventListener {
public:
    static constexpr reactive::Milliseconds kGroupRefreshQuiet{5'000};
    static constexpr reactive::Milliseconds kNoticeWindow{3'000};

    CoreContainer(reactive::Container& container, common::Debouncer& debouncer,
                  common::Throttler& throttler, CoreContainerPorts ports);
    ~CoreContainer() override;
    CoreContainer(const CoreContainer&) = delete;
    CoreContainer& operator=(const CoreContainer&) = delete;

private:
    void onLog(const models::Log& log) override;
    void onDelay(const models::Delay& delay) override;
    void onRequest(const models::TrackerInfo& request) override;
    void onRequestTraffic(const models::RequestTraffic& traffic) override;
    void onDns(const models::DnsQuery& query) override;
    void onLoaded(const std::string& providerName) override;
    void onCrash(const std::string& message) override;
    void onGeoUpdate(const models::GeoUpdate& update) override;
    void onRouteChanged(const models::RouteSnapshot& snapshot) override;
    void onDialerLoop(const std::string& proxyName) override;

    QCoro::Task<void> handleDelay(models::Delay delay);
    QCoro::Task<void> handleRequest(models::TrackerInfo request);
    QCoro::Task<void> handleLoaded(std::string providerName);
    QCoro::Task<void> handleCrash(std::string message);

    void watchSettings();
    void watchCoreStatus();
    void syncLogSubscription();
    // Refreshes the groups once the debounce tag has been quiet for kGroupRefreshQuiet.
    void refreshGroupsAfterQuiet(common::FunctionTag tag);

    reactive::Container& m_container;
    common::Debouncer& m_debouncer;
    common::Throttler& m_throttler;
    CoreContainerPorts m_ports;
    providers::UpdatingAction m_updating;
    std::vector<reactive::Subscription> m_watchers;
    reactive::LifetimeToken m_lifetime;
};

} // namespace manager
