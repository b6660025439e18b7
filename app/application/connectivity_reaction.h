#pragma once

#include "app/plugins/connectivity/connectivity_result.h"

#include <chrono>
#include <functional>

namespace common {
class Debouncer;
}

namespace application {

// What the application does when the machine's connectivity changes: the local address is read
// again, and a change of network (not the appearance or disappearance of a VPN link, which is
// the application's own TUN) moves the route tracker on and tells the core once per burst.
class ConnectivityReaction final {
public:
    static constexpr std::chrono::milliseconds kNetworkChangeQuiet{200};

    struct Ports {
        common::Debouncer& debouncer;
        std::function<void()> refreshLocalIp;
        std::function<void()> noteNetworkChange;
        std::function<void()> reportNetworkChange;
    };

    explicit ConnectivityReaction(Ports ports) : m_ports(std::move(ports)) {}

    void handle(const plugins::ConnectivityResults& results);

private:
    Ports m_ports;
    bool m_vpnPresent = false;
};

} // namespace application
