#include "app/providers/route_tracker.h"

#include "app/common/common_print.h"
#include "app/core/core_failure_levels.h"
#include "app/core/core_handler_interface.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/runtime_holders.h"

#include "reactive/failure_report.h"
#include "reactive/microtask_queue.h"
#include "reactive/spawn.h"

#include <algorithm>

namespace providers {

namespace {

bool computeProxied(reactive::Container& container)
{
    return container.read(isStartProvider) && !container.read(suspendProvider);
}

void logFailure(const std::string& prefix, std::exception_ptr error)
{
    common::commonPrint().log(prefix + reactive::describeError(error),
                              core::coreFailureLogLevel(error));
}

} // namespace

RouteState RouteTracker::build(reactive::Ref& ref)
{
    m_container = &ref.container();
    m_core = ref.read(coreHandlerProvider);
    ref.onDispose([this] { cancelRetry(); });
    const auto proxiedInputChanged = [this](const bool*, const bool&) {
        reactive::MicrotaskQueue::main().post([this, alive = m_lifetime.watch()] {
            if (alive.isAlive() && isMounted())
                syncProxied();
        });
    };
    ref.listen(isStartProvider, proxiedInputChanged);
    ref.listen(suspendProvider, proxiedInputChanged);
    ref.listen(initProvider,
               [this](const bool*, const bool&) { reactive::spawn(refresh(), "watchRoute"); });
    ref.listen(appVisibleProvider, [this](const bool*, const bool& visible) {
        if (visible)
            reactive::spawn(refresh(), "watchRoute");
        else if (m_watchers > 0)
            stopWatching();
    });
    ref.listen(coreStatusProvider,
               [this](const models::CoreStatus*, const models::CoreStatus& status) {
                   if (status == models::CoreStatus::Connected)
                       reactive::spawn(refresh(), "watchRoute");
                   else
                       onDisconnected();
               });
    return RouteState{.proxied = computeProxied(ref.container())};
}

bool RouteTracker::shouldWatch() const
{
    if (m_watchers <= 0 || !m_container)
        return false;
    return m_container->read(appVisibleProvider) && m_container->read(initProvider) &&
           m_container->read(coreStatusProvider) == models::CoreStatus::Connected;
}

void RouteTracker::acquire()
{
    if (m_watchers++ == 0)
        reactive::spawn(refresh(), "watchRoute");
}

void RouteTracker::release()
{
    if (m_watchers <= 0)
        return;
    if (--m_watchers == 0)
        stopWatching();
}

QCoro::Task<void> RouteTracker::refresh()
{
    m_retry.cancel();
    if (!isMounted() || !shouldWatch())
        co_return;
    if (m_inFlight) {
        m_refreshAgain = true;
        co_return;
    }
    m_inFlight = true;
    m_refreshAgain = false;
    const std::uint64_t sequence = ++m_sequence;
    const auto alive = m_lifetime.watch();
    std::optional<models::RouteSnapshot> snapshot;
    try {
        auto call = m_core->routeWatch(true);
        snapshot = co_await std::move(call);
    } catch (...) {
        logFailure("watchRoute failed: ", std::current_exception());
    }
    if (!alive.isAlive())
        co_return;
    m_inFlight = false;
    if (!isMounted())
        co_return;
    if (sequence == m_sequence) {
        if (snapshot) {
            m_retries = 0;
            applySnapshot(*snapshot);
        } else if (!m_refreshAgain) {
            scheduleRetry();
        }
    }
    if (m_refreshAgain)
        co_await refresh();
}

void RouteTracker::applySnapshot(const models::RouteSnapshot& snapshot)
{
    update([&](RouteState state) {
        if (!state.synced)
            ++state.hostEpoch;
        state.coreEpoch = snapshot.coreEpoch;
        state.routeVersion = snapshot.routeVersion;
        state.synced = true;
        state.live = true;
        return state;
    });
}

void RouteTracker::noteNetworkChange()
{
    update([](RouteState state) {
        ++state.hostEpoch;
        return state;
    });
}

void RouteTracker::noteResumed()
{
    update([](RouteState state) {
        ++state.resumes;
        return state;
    });
}

void RouteTracker::stopWatching()
{
    cancelRetry();
    const std::uint64_t sequence = ++m_sequence;
    reactive::MicrotaskQueue::main().post([this, sequence, alive = m_lifetime.watch()] {
        if (!alive.isAlive() || !isMounted() || sequence != m_sequence || !state().live)
            return;
        update([](RouteState state) {
            state.live = false;
            return state;
        });
    });
    // A frame shown without a core (a gallery's, a bench's) reads as connected and holds no
    // watch to release.
    if (!m_core || m_container->read(coreStatusProvider) != models::CoreStatus::Connected)
        return;
    reactive::spawn(
        [](core::CoreHandlerInterface* core) -> QCoro::Task<void> {
            try {
                auto call = core->routeWatch(false);
                co_await std::move(call);
            } catch (...) {
                logFailure("watchRoute release failed: ", std::current_exception());
            }
        }(m_core),
        "watchRoute release");
}

void RouteTracker::onDisconnected()
{
    cancelRetry();
    ++m_sequence;
    if (!state().synced && !state().live)
        return;
    update([](RouteState state) {
        state.synced = false;
        state.live = false;
        return state;
    });
}

void RouteTracker::scheduleRetry()
{
    const reactive::Milliseconds delay = kRetryDelays[std::min(m_retries, kRetryDelays.size() - 1)];
    ++m_retries;
    m_retry = m_container->timers().schedule(delay, [this, alive = m_lifetime.watch()] {
        if (alive.isAlive())
            reactive::spawn(refresh(), "watchRoute");
    });
}

void RouteTracker::cancelRetry()
{
    m_retry.cancel();
    m_retries = 0;
}

void RouteTracker::syncProxied()
{
    const bool proxied = computeProxied(*m_container);
    if (proxied == state().proxied)
        return;
    update([proxied](RouteState state) {
        state.proxied = proxied;
        return state;
    });
}

} // namespace providers
