#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::network {

// The network page's Options group: TUN with its stack, the outbound interface mode and, only
// while that mode is custom, the interface name (hiding it keeps the stored name).
class NetworkOptionsSection final : public toolkit::StatefulComponent {
public:
    explicit NetworkOptionsSection(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::network
