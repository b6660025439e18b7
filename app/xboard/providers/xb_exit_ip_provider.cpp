/*
 * Keeps the shown exit address in step with the core, the route, the network settings, the user's
 * consent and the window's visibility. Changes funnel into refresh(), which cancels pending work,
 * takes a new generation and starts lookup(), at once or after a delay. lookup() runs one probe
 * and publishes its answer only while its generation is still the current one. Hiding the window
 * cancels the work, and m_needsRefresh remembers whether a lookup is owed when it shows again.
 */
#include "app/xboard/providers/xb_exit_ip_provider.h"

#include "app/providers/derived_config.h"
#include "app/providers/network_consent.h"
#include "app/providers/route_tracker.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/xboard/services/release_http_client.h"
#include "reactive/microtask_queue.h"
#include "reactive/ref.h"
#include "reactive/spawn.h"

namespace xbpanel {

const reactive::Provider<std::shared_ptr<const XbExitIpProbeFactory>> xbExitIpProbeFactoryProvider{
    [](reactive::Ref& ref) {
        // One client serves every probe of this factory. The timers are captured by reference, so
        // the container has to outlive the factory.
        std::shared_ptr<BoundedHttpClient> client = createReleaseHttpClient();
        reactive::TimerService& timers = ref.container().timers();
        return std::make_shared<const XbExitIpProbeFactory>([client, &timers] {
            return std::make_unique<XbExitIpProbe>(client, timers, XbExitIpProbe::Options{});
        });
    }};

const reactive::NotifierProvider<XbExitIpNotifier> xbExitIpProvider;

XbExitIpState XbExitIpNotifier::build(reactive::Ref& ref)
{
    m_container = &ref.container();
    // The weak pointer is set only after acquire(), so an empty one means there is nothing to
    // release. The exchange keeps release() from running twice for one acquire().
    ref.onDispose([this] {
        cancelPending();
        if (const auto tracker = std::exchange(m_routeTracker, {}).lock();
            tracker && tracker->isMounted())
            tracker->release();
    });
    // A default Refresh waits out kLookupDelay and drops the address shown.
    const auto lookUpAfresh = [this](const auto*, const auto&) { refresh({}); };
    ref.listen(providers::isStartProvider, lookUpAfresh);
    ref.listen(providers::suspendProvider, lookUpAfresh);
    ref.listen(providers::patchQueltConfigProvider.select(
                   [](const models::PatchQueltConfig& patch) { return patch.mode; }),
               lookUpAfresh);
    ref.listen(providers::patchQueltConfigProvider.select(
                   [](const models::PatchQueltConfig& patch) { return patch.mixedPort; }),
               lookUpAfresh);
    ref.listen(providers::networkSettingProvider.select(
                   [](const models::NetworkProps& network) { return network.authentication; }),
               lookUpAfresh);
    ref.listen(providers::selectedMapProvider, lookUpAfresh);
    ref.listen(providers::routeTrackerProvider,
               [this](const providers::RouteState* previous, const providers::RouteState& next) {
                   onRoute(previous, next);
               });
    ref.listen(providers::networkConsentProvider, lookUpAfresh);
    ref.listen(providers::appVisibleProvider,
               [this](const bool*, const bool& visible) { onVisibility(visible); });
    // Acquired after the build: the tracker may notify at once, and this holder is not yet
    // in place to hear it.
    reactive::MicrotaskQueue::main().post(
        [this, alive = m_lifetime.watch(), generation = m_generation] {
            // The token is asked first: once the holder is destroyed, isMounted() could not be
            // called on it.
            if (!alive.isAlive() || !isMounted())
                return;
            const std::shared_ptr<providers::RouteTracker> tracker =
                m_container->notifier(providers::routeTrackerProvider);
            tracker->acquire();
            m_routeTracker = tracker;
            // If acquire() already led to a refresh through onRoute(), the generation has moved
            // on, say from 0 to 1, and a second one would only restart that lookup.
            if (generation == m_generation)
                refresh({});
        });
    return {};
}

void XbExitIpNotifier::refresh(Refresh how)
{
    if (!isMounted())
        return;
    // Copied before setState() replaces the state it comes from.
    const std::optional<XbExitIpResult> kept = how.preserveResult ? state().result : std::nullopt;
    m_needsRefresh = true;
    cancelPending();
    // The echo services are outside parties, asked neither while no one looks nor before the
    // user agreed to anything going out.
    if (!isVisible() || !m_container->read(providers::networkConsentProvider)) {
        // m_needsRefresh stays true here, so onVisibility() makes up for the skipped lookup;
        // consent given later arrives through its own listener.
        setState({.loading = false, .failed = false, .result = kept});
        return;
    }
    setState({.loading = true, .failed = false, .result = kept});
    // Read after cancelPending() has raised it; an earlier value would make the lookup discard
    // itself.
    const std::uint64_t generation = m_generation;
    if (how.immediate) {
        reactive::spawn(lookup(generation), "XbExitIp.lookup");
        return;
    }
    // Each refresh cancels the timer before it, so a burst gives one lookup: changes at 0, 100 and
    // 200 ms probe once, at about 500 ms.
    m_delay = m_container->timers().schedule(
        kLookupDelay, [this, alive = m_lifetime.watch(), generation] {
            if (alive.isAlive())
                reactive::spawn(lookup(generation), "XbExitIp.lookup");
        });
}

void XbExitIpNotifier::cancelPending()
{
    // Raised before the probe is disposed of, so a lookup that resumes because of the disposal
    // already finds itself outdated.
    ++m_generation;
    m_delay.cancel();
    if (const std::shared_ptr<XbExitIpProbe> probe = std::exchange(m_probe, nullptr))
        probe->dispose();
}

void XbExitIpNotifier::onRoute(const providers::RouteState* previous,
                               const providers::RouteState& next)
{
    // Without a previous route there is nothing to compare, and the microtask posted by build()
    // does the first lookup.
    if (!previous)
        return;
    const bool wayOutChanged =
        previous->coreEpoch != next.coreEpoch || previous->hostEpoch != next.hostEpoch;
    if (!wayOutChanged && previous->routeVersion == next.routeVersion)
        return;
    // The first report of a core that was not yet in step describes the route the address was
    // already looked up on.
    const bool firstSync = !previous->synced && previous->coreEpoch == 0 && next.synced;
    // A new core or host epoch drops the address, a mere routeVersion change keeps it. Going from
    // unsynced at coreEpoch 0 to synced at coreEpoch 1 counts as changed, yet firstSync keeps the
    // address.
    refresh({.preserveResult = !wayOutChanged || firstSync});
}

void XbExitIpNotifier::onVisibility(bool visible)
{
    if (visible) {
        // False only after a successful lookup, so showing the window again without a change in
        // between asks nobody.
        if (m_needsRefresh)
            refresh({.preserveResult = true});
        return;
    }
    cancelPending();
    const XbExitIpState shown = state();
    setState({.loading = false, .failed = shown.failed, .result = shown.result});
}

bool XbExitIpNotifier::isVisible() const
{
    return m_container->read(providers::appVisibleProvider);
}

QCoro::Task<void> XbExitIpNotifier::lookup(std::uint64_t generation)
{
    if (!isMounted() || generation != m_generation)
        co_return;
    const std::shared_ptr<XbExitIpProbe> probe =
        (*m_container->read(xbExitIpProbeFactoryProvider))();
    // m_probe lets cancelPending() reach the running probe, while the local pointer keeps it alive
    // across the await.
    m_probe = probe;
    const auto alive = m_lifetime.watch();
    std::optional<XbExitIpResult> result;
    bool threw = false;
    try {
        result = co_await probe->run();
    } catch (const std::exception&) {
        threw = true;
    }
    // Touches only the local probe, so it may come before the check that this holder still exists.
    probe->dispose();
    if (!alive.isAlive())
        co_return;
    // A newer lookup may have stored its own probe meanwhile, which must stay reachable for
    // cancelPending().
    if (m_probe == probe)
        m_probe.reset();
    if (!isMounted() || generation != m_generation)
        co_return;
    const std::optional<XbExitIpResult> previous = state().result;
    if (threw) {
        setState({.loading = false, .failed = true, .result = previous});
        co_return;
    }
    // A run without an answer counts as failed: the earlier address stays and the next showing
    // tries again. A throwing run ends the same way, as refresh() had already set the flag.
    m_needsRefresh = !result.has_value();
    setState({.loading = false, .failed = !result, .result = result ? result : previous});
}

} // namespace xbpanel
