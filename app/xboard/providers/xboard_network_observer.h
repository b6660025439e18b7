#pragma once

#include "app/plugins/connectivity/connectivity.h"

#include "reactive/async_value.h"
#include "reactive/provider.h"
#include "reactive/stream_provider.h"
#include "reactive/subscription.h"
#include "reactive/timer_service.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace xbpanel {

class EndpointRaceController;

// The core runs and the application is not suspended: traffic goes through the proxy.
extern const reactive::Provider<bool> effectiveVpnProvider;
// The platform connectivity client, one per process.
extern const reactive::Provider<std::shared_ptr<plugins::Connectivity>>
    xboardConnectivityClientProvider;
// The machine's connectivity kinds: the current ones first, then every change.
extern const reactive::StreamProvider<plugins::ConnectivityResults> xboardConnectivityProvider;

// Keeps the endpoint choices fresh as the network moves: a change of network or of the
// effective VPN forgets the controller's choices and, 300 ms after the last of a burst,
// races again; while offline nothing races. Lives until the process ends. Main thread only.
class XboardNetworkObserver final {
public:
    using VpnChanged = std::function<void(std::optional<bool> previous, bool next)>;

    XboardNetworkObserver(EndpointRaceController& controller, reactive::TimerService& timers,
                          VpnChanged onVpnChanged);

    // Listens to the effective VPN and the connectivity, each heard at once.
    void attach(reactive::Container& container);

    void onEffectiveVpn(bool value);
    void onConnectivity(const reactive::AsyncValue<plugins::ConnectivityResults>& value);

    static constexpr reactive::Milliseconds kRaceDebounce{300};

private:
    void scheduleRace();

    EndpointRaceController& m_controller;
    reactive::TimerService& m_timers;
    VpnChanged m_onVpnChanged;
    reactive::Subscription m_vpn;
    reactive::Subscription m_network;
    reactive::TimerHandle m_debounce;
    std::optional<bool> m_lastVpn;
    std::optional<std::string> m_lastSignature;
    bool m_online = true;
};

} // namespace xbpanel
