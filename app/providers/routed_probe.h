#pragma once

#include "app/common/common_print.h"
#include "app/core/core_failure_levels.h"
#include "app/core/core_handler_interface.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/route_tracker.h"
#include "app/providers/routed_probe_state.h"
#include "app/providers/runtime_holders.h"

#include "reactive/failure_report.h"
#include "reactive/lifetime_token.h"
#include "reactive/microtask_queue.h"
#include "reactive/notifier.h"
#include "reactive/spawn.h"

#include <QCoroTask>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace providers {

// Asks, through the core, what the outside world sees of the machine's traffic, one key at a
// time, and caches each result with the route it was measured on. A key is probed only while
// watched (or when forced), the application is visible and the route is live. When the route's
// identity (core run, host network, proxied) changes, results are measured again after 300 ms;
// when only the core's route version changes, they stay shown and are confirmed with one
// batched "route.check" 1.5 s later, and only keys the core cannot confirm are probed again. A
// key is launched at most once per 5 s, unless forced or superseding; an answer belongs to its
// key only while no newer launch took the key over, and one stale answer per route leads to
// exactly one new probe. Subclasses give the probe call.
template <typename K, typename V>
class RoutedProbe : public reactive::Notifier<RoutedProbeState<K, V>> {
public:
    using State = RoutedProbeState<K, V>;
    using Entry = models::ProbeEntry<V>;
    using Answers = std::map<K, models::ProbeAnswer<V>>;

    static constexpr reactive::Milliseconds kCooldown{5'000};
    static constexpr reactive::Milliseconds kIdentitySettle{300};
    static constexpr reactive::Milliseconds kRevalidateSettle{1'500};

    // A watcher starts needing the key; the first one probes it unless a result is at hand.
    void acquire(const K& key)
    {
        if (m_watchers[key]++ > 0)
            return;
        if (m_watchers.size() == 1)
            tracker().acquire();
        if (this->state().entryFor(key).phase != models::ProbePhase::Fresh && !m_held.contains(key))
            request(key);
    }

    void release(const K& key)
    {
        const auto found = m_watchers.find(key);
        if (found == m_watchers.end())
            return;
        if (found->second >= 2) {
            --found->second;
            return;
        }
        m_watchers.erase(found);
        if (const auto queued = findQueued(key); queued != m_queue.end() && !queued->second.forced)
            m_queue.erase(queued);
        reactive::MicrotaskQueue::main().post([this, key, alive = m_lifetime.watch()] {
            if (!alive.isAlive() || !this->isMounted())
                return;
            if (!this->state().isLoading(key) || m_watchers.contains(key) ||
                findQueued(key) != m_queue.end() || m_inFlight.contains(key) ||
                m_held.contains(key))
                return;
            auto entries = this->state().entries;
            entries.erase(key);
            publish(std::move(entries));
        });
        if (m_watchers.empty() && this->isMounted())
            tracker().release();
    }

    // How many watchers hold the key now.
    [[nodiscard]] int watcherCount(const K& key) const
    {
        const auto found = m_watchers.find(key);
        return found == m_watchers.end() ? 0 : int(found->second);
    }

    // Nothing while the key is being probed.
    void request(const K& key, bool forced = false, bool keepValue = false)
    {
        if (m_inFlight.contains(key))
            return;
        const auto queued = findQueued(key);
        const Request previous = queued != m_queue.end() ? queued->second : Request{};
        const Request next{forced || previous.forced, keepValue || previous.keepValue, false,
                           previous.supersede};
        if (queued != m_queue.end())
            queued->second = next;
        else
            m_queue.emplace_back(key, next);
        scheduleLaunch();
    }

    // Probes again at once, showing the previous values meanwhile.
    void refresh(const std::vector<K>& keys)
    {
        for (const K& key : keys)
            request(key, true, true);
    }

protected:
    // The core's answers for the key probed on route: the key's own, and any other key the
    // same answer also tells about. Failures are logged by the caller.
    virtual QCoro::Task<Answers> probe(K key, RouteState route) = 0;

    [[nodiscard]] core::CoreHandlerInterface& coreHandler() const { return *m_core; }

private:
    struct Request {
        bool forced = false;
        bool keepValue = false;
        bool settle = false;
        bool supersede = false;
    };
    using Queue = std::vector<std::pair<K, Request>>;

    State build(reactive::Ref& ref) final
    {
        m_container = &ref.container();
        m_core = ref.read(coreHandlerProvider);
        ref.onDispose([this] {
            m_settle.cancel();
            m_cooldowns.clear();
        });
        m_route = ref.read(routeTrackerProvider);
        ref.listen(routeTrackerProvider,
                   [this](const RouteState* previous, const RouteState& next) {
                       onRoute(previous, next);
                   });
        ref.listen(appVisibleProvider, [this](const bool*, const bool& visible) {
            if (!visible)
                return;
            if (!m_queue.empty())
                scheduleLaunch();
            if (!m_revalidate.empty())
                reactive::spawn(revalidate(), "route check");
        });
        return State{};
    }

    RouteTracker& tracker() const { return *m_container->notifier(routeTrackerProvider); }
    bool isVisible() const { return m_container->read(appVisibleProvider); }
    bool isWatched(const K& key) const { return m_watchers.contains(key); }
    bool isCooling(const K& key) const
    {
        const auto found = m_cooldowns.find(key);
        return found != m_cooldowns.end() && found->second.isPending();
    }

    typename Queue::iterator findQueued(const K& key)
    {
        return std::ranges::find_if(m_queue,
                                    [&](const auto& queued) { return queued.first == key; });
    }
    void enqueue(const K& key, Request request)
    {
        if (const auto queued = findQueued(key); queued != m_queue.end())
            queued->second = request;
        else
            m_queue.emplace_back(key, request);
    }

    static bool sameIdentity(const models::RouteStamp& stamp, const RouteState& route)
    {
        return stamp.coreEpoch == route.coreEpoch && stamp.hostEpoch == route.hostEpoch &&
               stamp.proxied == route.proxied;
    }

    void publish(std::map<K, Entry> entries) { this->setState(State{std::move(entries)}); }

    void scheduleLaunch()
    {
        if (m_launchPending)
            return;
        m_launchPending = true;
        reactive::MicrotaskQueue::main().post([this, alive = m_lifetime.watch()] {
            if (alive.isAlive())
                launch();
        });
    }

    void launch()
    {
        m_launchPending = false;
        if (!this->isMounted() || !m_route.live || !isVisible())
            return;
        const RouteState probeRoute = m_route;
        auto entries = this->state().entries;
        std::vector<K> launched;
        Queue kept;
        for (const auto& [key, request] : m_queue) {
            if (!request.forced && !isWatched(key))
                continue;
            if (m_inFlight.contains(key) && !request.supersede)
                continue;
            if ((isCooling(key) && !request.forced && !request.supersede) ||
                (request.settle && m_settle.isPending())) {
                kept.emplace_back(key, request);
                continue;
            }
            m_held.erase(key);
            m_revalidate.erase(key);
            std::optional<V> shown;
            if (request.keepValue)
                if (const auto found = entries.find(key); found != entries.end())
                    shown = found->second.value;
            entries[key] = Entry{models::ProbePhase::Probing, std::move(shown), std::nullopt};
            launched.push_back(key);
        }
        m_queue = std::move(kept);
        if (launched.empty())
            return;
        publish(std::move(entries));
        const std::uint64_t generation = ++m_generation;
        for (const K& key : launched) {
            m_inFlight[key] = generation;
            m_cooldowns[key] =
                m_container->timers().schedule(kCooldown, [this, key, alive = m_lifetime.watch()] {
                    if (alive.isAlive() && this->isMounted() && findQueued(key) != m_queue.end())
                        scheduleLaunch();
                });
        }
        for (const K& key : launched)
            reactive::spawn(probeTarget(key, probeRoute, generation), "probe");
    }

    void settle(reactive::Milliseconds delay)
    {
        if (m_settle.isPending() && delay >= m_settleDelay)
            return;
        m_settleDelay = delay;
        m_settle = m_container->timers().schedule(delay, [this, alive = m_lifetime.watch()] {
            if (!alive.isAlive() || !this->isMounted())
                return;
            if (!m_revalidate.empty())
                reactive::spawn(revalidate(), "route check");
            if (!m_queue.empty())
                scheduleLaunch();
        });
    }

    // The result no longer belongs to the route: measure it again once the route settled.
    void invalidate(const K& key, std::map<K, Entry>& entries)
    {
        m_held.erase(key);
        m_revalidate.erase(key);
        if (isWatched(key)) {
            entries[key] = Entry{models::ProbePhase::Probing, std::nullopt, std::nullopt};
            enqueue(key, Request{false, false, true, true});
            settle(kIdentitySettle);
        } else {
            m_inFlight.erase(key);
            entries.erase(key);
        }
    }

    // The core could not confirm the result on the new route version.
    void requeue(const K& key, std::map<K, Entry>& entries)
    {
        if (isWatched(key)) {
            entries[key] = Entry{models::ProbePhase::Probing, std::nullopt, std::nullopt};
            enqueue(key, Request{});
        } else {
            entries.erase(key);
        }
    }

    QCoro::Task<void> probeTarget(K key, RouteState probeRoute, std::uint64_t generation)
    {
        const auto alive = m_lifetime.watch();
        Answers answers;
        try {
            auto call = probe(key, probeRoute);
            answers = co_await std::move(call);
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            common::commonPrint().log("probe failed: " + reactive::describeError(error),
                                      core::coreFailureLogLevel(error));
        }
        if (!alive.isAlive() || !this->isMounted())
            co_return;
        const auto flight = m_inFlight.find(key);
        if (flight == m_inFlight.end() || flight->second != generation)
            co_return;
        m_inFlight.erase(flight);

        const RouteState route = m_route;
        auto entries = this->state().entries;
        const auto own = answers.find(key);
        const models::ProbeAnswer<V> answer =
            own != answers.end() ? own->second : models::ProbeAnswer<V>{};
        const auto stampOf = [&](const models::ProbeAnswer<V>& of) {
            return models::RouteStamp::of(of, probeRoute.coreEpoch, probeRoute.routeVersion,
                                          probeRoute.hostEpoch, probeRoute.proxied);
        };
        const models::RouteStamp stamp = stampOf(answer);
        if (!route.synced || !sameIdentity(stamp, route)) {
            const auto retried = m_retriedRoutes.find(key);
            if (retried != m_retriedRoutes.end() && retried->second == route) {
                if (isWatched(key))
                    entries[key] = Entry{models::ProbePhase::Failed, std::nullopt, stamp};
                else
                    entries.erase(key);
            } else {
                m_retriedRoutes[key] = route;
                invalidate(key, entries);
            }
        } else {
            m_retriedRoutes.erase(key);
            Entry entry = Entry::fromAnswer(answer, stamp);
            if (stamp.routeVersion == route.routeVersion) {
                entries[key] = std::move(entry);
            } else {
                m_held[key] = std::move(entry);
                m_revalidate.insert(key);
            }
        }
        for (const auto& [other, otherAnswer] : answers) {
            if (other == key)
                continue;
            const models::RouteStamp otherStamp = stampOf(otherAnswer);
            Entry entry = Entry::fromAnswer(otherAnswer, otherStamp);
            if (entry.phase != models::ProbePhase::Fresh || !route.synced ||
                !sameIdentity(otherStamp, route) || otherStamp.routeVersion != route.routeVersion)
                continue;
            entries[other] = std::move(entry);
            m_inFlight.erase(other);
            if (const auto queued = findQueued(other); queued != m_queue.end())
                m_queue.erase(queued);
            m_held.erase(other);
            m_revalidate.erase(other);
        }
        publish(std::move(entries));
        if (route.coreEpoch < stamp.coreEpoch || route.routeVersion < stamp.routeVersion)
            reactive::spawn(tracker().refresh(), "watchRoute");
        if (!m_queue.empty())
            scheduleLaunch();
        if (!m_held.empty())
            reactive::spawn(revalidate(), "route check");
    }

    void onRoute(const RouteState* previous, const RouteState& next)
    {
        m_route = next;
        auto entries = this->state().entries;
        const bool resumed = previous && previous->resumes != next.resumes;
        const bool identityChanged = previous && (previous->coreEpoch != next.coreEpoch ||
                                                  previous->hostEpoch != next.hostEpoch ||
                                                  previous->proxied != next.proxied);
        std::vector<K> heldKeys;
        for (const auto& [key, held] : m_held)
            if (held.stamp && !sameIdentity(*held.stamp, next))
                heldKeys.push_back(key);
        for (const K& key : heldKeys)
            invalidate(key, entries);
        for (const auto& [key, entry] : this->state().entries) {
            if (m_inFlight.contains(key)) {
                if (identityChanged)
                    invalidate(key, entries);
            } else if (!entry.stamp) {
            } else if (!sameIdentity(*entry.stamp, next)) {
                invalidate(key, entries);
            } else if (resumed && entry.phase == models::ProbePhase::Failed && isWatched(key)) {
                enqueue(key, Request{});
            } else if (entry.stamp->routeVersion != next.routeVersion) {
                m_revalidate.insert(key);
            }
        }
        if (identityChanged && m_settle.isPending())
            settle(kIdentitySettle);
        if (!m_revalidate.empty())
            settle(kRevalidateSettle);
        publish(std::move(entries));
        if (!m_queue.empty())
            scheduleLaunch();
    }

    // Asks the core whether cached results still hold on the current route version.
    QCoro::Task<void> revalidate()
    {
        if (m_checking) {
            m_checkAgain = true;
            co_return;
        }
        if (!this->isMounted() || !m_route.live || !isVisible())
            co_return;
        std::vector<std::pair<K, models::RouteStamp>> batch;
        for (const K& key : std::vector<K>(m_revalidate.begin(), m_revalidate.end())) {
            const auto held = m_held.find(key);
            if (held == m_held.end() && m_settle.isPending())
                continue;
            m_revalidate.erase(key);
            const Entry entry = held != m_held.end() ? held->second : this->state().entryFor(key);
            if (entry.stamp && !m_inFlight.contains(key))
                batch.emplace_back(key, *entry.stamp);
        }
        if (batch.empty())
            co_return;
        m_checking = true;
        m_checkAgain = false;
        models::CheckRoutesParams params;
        for (const auto& [key, stamp] : batch)
            params.routes.push_back(stamp.hits);
        const auto alive = m_lifetime.watch();
        std::optional<models::RouteCheck> check;
        try {
            auto call = m_core->routeCheck(std::move(params));
            check = co_await std::move(call);
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            common::commonPrint().log("route check failed: " + reactive::describeError(error),
                                      core::coreFailureLogLevel(error));
        }
        if (!alive.isAlive())
            co_return;
        m_checking = false;
        if (!this->isMounted())
            co_return;
        const RouteState route = m_route;
        auto entries = this->state().entries;
        for (std::size_t index = 0; index < batch.size(); ++index) {
            const auto& [key, stamp] = batch[index];
            const auto held = m_held.find(key);
            const auto shown = entries.find(key);
            std::optional<Entry> current;
            if (held != m_held.end())
                current = held->second;
            else if (shown != entries.end())
                current = shown->second;
            if (!current || current->stamp != stamp || m_inFlight.contains(key))
                continue;
            m_held.erase(key);
            if (!sameIdentity(stamp, route)) {
                invalidate(key, entries);
            } else if (check && check->coreEpoch == stamp.coreEpoch && index < check->held.size() &&
                       check->held[index]) {
                const std::int64_t version = std::max(stamp.routeVersion, check->routeVersion);
                current->stamp->routeVersion = version;
                entries[key] = *current;
                if (version != route.routeVersion && version != stamp.routeVersion)
                    m_revalidate.insert(key);
            } else {
                requeue(key, entries);
            }
        }
        publish(std::move(entries));
        if (check &&
            (route.coreEpoch < check->coreEpoch || route.routeVersion < check->routeVersion))
            reactive::spawn(tracker().refresh(), "watchRoute");
        if (!m_queue.empty())
            scheduleLaunch();
        if (m_checkAgain)
            co_await revalidate();
        else if (!m_revalidate.empty())
            settle(kRevalidateSettle);
    }

    reactive::Container* m_container = nullptr;
    core::CoreHandlerInterface* m_core = nullptr;
    std::map<K, int> m_watchers;
    Queue m_queue;
    std::map<K, std::uint64_t> m_inFlight;
    std::map<K, RouteState> m_retriedRoutes;
    std::set<K> m_revalidate;
    std::map<K, Entry> m_held;
    std::map<K, reactive::TimerHandle> m_cooldowns;
    reactive::TimerHandle m_settle;
    reactive::Milliseconds m_settleDelay{0};
    std::uint64_t m_generation = 0;
    bool m_launchPending = false;
    bool m_checking = false;
    bool m_checkAgain = false;
    RouteState m_route;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
