#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::general {

// The general page's Inbound group: the ports (edited together in the port form), Allow LAN,
// the external controller with its secret while it is open, and the proxy ports'
// authentication with its account and password while it is on. Only those two switches
// rebuild the group; every row watches its own value.
class InboundSection final : public toolkit::StatefulComponent {
public:
    explicit InboundSection(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::general
