#pragma once

#include "reactive/lifetime_token.h"

#include <memory>
#include <optional>
#include <string>

namespace providers {
class OutboundIpProbe;
}
namespace reactive {
class Container;
}

namespace views::dashboard {

// Keeps the node a view shows held in the outbound-address probe, so that the probe asks for its
// exit address: the new node is held and the old one let go when the node changes, and the held
// one is let go when the watch goes. Changes wait for the end of the frame, so that a build
// never changes state; the container must outlive the watch.
class NodeAddressWatch {
public:
    explicit NodeAddressWatch(reactive::Container& container);
    ~NodeAddressWatch();
    NodeAddressWatch(const NodeAddressWatch&) = delete;
    NodeAddressWatch& operator=(const NodeAddressWatch&) = delete;

    void follow(std::optional<std::string> node);
    [[nodiscard]] const std::optional<std::string>& node() const { return m_wanted; }

private:
    void apply();

    reactive::Container& m_container;
    std::shared_ptr<providers::OutboundIpProbe> m_probe;
    std::optional<std::string> m_wanted;
    std::optional<std::string> m_held;
    bool m_pending = false;
    reactive::LifetimeToken m_lifetime;
};

} // namespace views::dashboard
