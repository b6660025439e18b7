#pragma once

#include "app/plugins/connectivity/connectivity_result.h"

#include "toolkit/widgets/stateful_component.h"

#include <functional>

namespace plugins {
class Connectivity;
class WifiSsidManager;
} // namespace plugins
namespace reactive {
class Container;
}

namespace manager {

struct ConnectivityPorts {
    plugins::Connectivity& connectivity;
    plugins::WifiSsidManager& wifiSsid;
};

// Follows the machine's connectivity: tells the application view of every change, and keeps the
// connected Wi-Fi network's name in currentSSIDProvider while excluded networks make it matter.
// The name is read only on Wi-Fi, outside safe mode and with networks excluded; otherwise it is
// none. Each refresh takes a new generation, so a slow read that ends after a newer refresh
// never overwrites it. Passes its child through.
class ConnectivityManager final : public toolkit::StatefulComponent {
public:
    using OnChanged = std::function<void(const plugins::ConnectivityResults&)>;

    ConnectivityManager(reactive::Container& container, ConnectivityPorts ports,
                        OnChanged onConnectivityChanged, toolkit::ComponentPtr child)
        : m_container(container), m_ports(ports),
          m_onConnectivityChanged(std::move(onConnectivityChanged)), m_child(std::move(child))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const ConnectivityPorts& ports() const { return m_ports; }
    [[nodiscard]] const OnChanged& onConnectivityChanged() const { return m_onConnectivityChanged; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    ConnectivityPorts m_ports;
    OnChanged m_onConnectivityChanged;
    toolkit::ComponentPtr m_child;
};

} // namespace manager
