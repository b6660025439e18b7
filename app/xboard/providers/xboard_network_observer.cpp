/*
 * Turns changes of the VPN state and of the connectivity into endpoint races. The providers supply
 * the two signals, and attach() subscribes to both. Each handler filters out repeats, resets the
 * controller where needed and calls scheduleRace(), which merges close changes into one raceAll().
 * m_online, set by the connectivity handler, decides for both whether a race is scheduled.
 */
#include "app/xboard/providers/xboard_network_observer.h"

#include "app/providers/derived_config.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/services/endpoints/endpoint_race_controller.h"

#include "reactive/container.h"

#include <algorithm>

namespace xbpanel {
namespace {

using plugins::ConnectivityResult;
using plugins::ConnectivityResults;

// None anywhere in the list means offline; an empty list is tagged online.
void setConnectivityTag(const ConnectivityResults& kinds)
{
    const bool online =
        std::find(kinds.begin(), kinds.end(), ConnectivityResult::None) == kinds.end();
    SentryBootstrap::setTag("connectivity.online", online ? "true" : "false");
}

} // namespace

// While the core is stopped, the && leaves suspendProvider unwatched; a start runs this again and
// picks it up.
const reactive::Provider<bool> effectiveVpnProvider([](reactive::Ref& ref) {
    return ref.watch(providers::isStartProvider) && !ref.watch(providers::suspendProvider);
});

const reactive::Provider<std::shared_ptr<plugins::Connectivity>> xboardConnectivityClientProvider(
    [](reactive::Ref& ref) { return std::make_shared<plugins::Connectivity>(ref.timers()); },
    reactive::Lifetime::Kept);

const reactive::StreamProvider<ConnectivityResults> xboardConnectivityProvider(
    [](reactive::Ref& ref, reactive::Emitter<ConnectivityResults> emitter) {
        const std::shared_ptr<plugins::Connectivity> client =
            ref.watch(xboardConnectivityClientProvider);
        // Stays empty when the check throws. It is pushed all the same, and onConnectivity()
        // passes over an empty list.
        ConnectivityResults current;
        try {
            current = client->checkConnectivity();
            setConnectivityTag(current);
        } catch (const std::exception&) {
            SentryBootstrap::setTag("connectivity.online", "false");
        }
        emitter.push(current);
        // Shared with the callback, so that a repeated report is compared with the latest list
        // pushed.
        auto last = std::make_shared<ConnectivityResults>(current);
        auto subscription = std::make_shared<plugins::ConnectivitySubscription>(
            client->onConnectivityChanged([emitter, last](const ConnectivityResults& kinds) {
                if (kinds == *last)
                    return;
                *last = kinds;
                setConnectivityTag(kinds);
                emitter.push(kinds);
            }));
        ref.onDispose([subscription] { subscription->cancel(); });
    },
    reactive::Lifetime::Kept);

XboardNetworkObserver::XboardNetworkObserver(EndpointRaceController& controller,
                                             reactive::TimerService& timers,
                                             VpnChanged onVpnChanged)
    : m_controller(controller), m_timers(timers), m_onVpnChanged(std::move(onVpnChanged))
{}

void XboardNetworkObserver::attach(reactive::Container& container)
{
    // Both listeners fire during attach(). The VPN comes first, so the controller knows its state
    // before the network is handled.
    m_vpn = container.listen(
        effectiveVpnProvider, [this](const bool*, const bool& next) { onEffectiveVpn(next); },
        reactive::Fire::Immediately);
    m_network = container.listen(
        xboardConnectivityProvider,
        [this](const auto*, const reactive::AsyncValue<ConnectivityResults>& next) {
            onConnectivity(next);
        },
        reactive::Fire::Immediately);
}

void XboardNetworkObserver::onEffectiveVpn(bool value)
{
    const std::optional<bool> previous = std::exchange(m_lastVpn, value);
    if (previous == value)
        return;
    if (value != m_controller.vpnActive())
        m_controller.resetForNetworkChange(value);
    // A first report of false starts no race; a first true does, and so does every later change,
    // such as true to false.
    if (previous || value)
        scheduleRace();
    if (m_onVpnChanged)
        m_onVpnChanged(previous, value);
}

void XboardNetworkObserver::onConnectivity(const reactive::AsyncValue<ConnectivityResults>& value)
{
    // An unreadable state counts as online, so that VPN changes can still start races.
    if (value.error()) {
        m_online = true;
        return;
    }
    if (value.isLoading() || !value.data())
        return;
    const ConnectivityResults& kinds = *value.data();
    std::vector<std::string> usable;
    for (const ConnectivityResult kind : kinds) {
        if (kind != ConnectivityResult::Vpn && kind != ConnectivityResult::None)
            usable.emplace_back(plugins::connectivityName(kind));
    }
    const bool saysNone =
        std::find(kinds.begin(), kinds.end(), ConnectivityResult::None) != kinds.end();
    // Only a VPN link says nothing about the network underneath.
    if (usable.empty() && !saysNone)
        return;
    // Sorted so that order does not matter: names b and a give "a,b" either way. VPN links were
    // left out above, so one coming up over the same network is no change.
    std::sort(usable.begin(), usable.end());
    std::string signature;
    for (const std::string& name : usable)
        signature += (signature.empty() ? "" : ",") + name;
    if (signature == m_lastSignature)
        return;
    m_lastSignature = signature;
    // With no usable link the controller is still reset, but scheduleRace() then only cancels the
    // waiting race.
    m_online = !usable.empty();
    m_controller.resetForNetworkChange();
    scheduleRace();
}

void XboardNetworkObserver::scheduleRace()
{
    // Cancelled before the online check, so a race scheduled earlier does not fire after the
    // network is lost.
    m_debounce.cancel();
    if (!m_online)
        return;
    m_debounce = m_timers.schedule(kRaceDebounce, [this] { m_controller.raceAll(); });
}

} // namespace xbpanel
