#pragma once

#include "app/providers/actions/route_snapshot_port.h"
#include "app/providers/route_state.h"

#include "reactive/lifetime_token.h"
#include "reactive/notifier.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <array>
#include <cstdint>

namespace core {
class CoreHandlerInterface;
}

namespace providers {

// Follows the core's route reports while somebody needs them and the core can give them: the
// first acquire subscribes, the last release unsubscribes. A failed subscription is retried
// after 1, 2, 5, 10 and then every 30 seconds until it succeeds, watching stops or the core
// disconnects. A sequence number voids answers that arrive after a stop or a newer call; at
// most one call is in flight, and a refresh asked for meanwhile runs once after it.
class RouteTracker final : public reactive::Notifier<RouteState>, public RouteSnapshotPort {
public:
    static constexpr std::array<reactive::Milliseconds, 5> kRetryDelays{
        reactive::Milliseconds(1'000), reactive::Milliseconds(2'000), reactive::Milliseconds(5'000),
        reactive::Milliseconds(10'000), reactive::Milliseconds(30'000)};

    void acquire();
    // Nothing when nobody holds the tracker.
    void release();
    // (Re)subscribes when watching is wanted; never fails.
    QCoro::Task<void> refresh();
    void applySnapshot(const models::RouteSnapshot& snapshot) override;
    void noteNetworkChange();
    void noteResumed();

    // Somebody holds the tracker, the application is visible and initialised, and the core is
    // connected; read at the moment of the call.
    [[nodiscard]] bool shouldWatch() const;
    [[nodiscard]] int watcherCount() const { return m_watchers; }

private:
    RouteState build(reactive::Ref& ref) override;

    void stopWatching();
    void onDisconnected();
    void scheduleRetry();
    void cancelRetry();
    void syncProxied();

    reactive::Container* m_container = nullptr;
    core::CoreHandlerInterface* m_core = nullptr;
    int m_watchers = 0;
    std::uint64_t m_sequence = 0;
    bool m_inFlight = false;
    bool m_refreshAgain = false;
    reactive::TimerHandle m_retry;
    std::size_t m_retries = 0;
    reactive::LifetimeToken m_lifetime;
};

// Kept for the program's life; start-up hands it to the core container as its route port.
inline const reactive::NotifierProvider<RouteTracker> routeTrackerProvider{
    reactive::Lifetime::Kept};

} // namespace providers
