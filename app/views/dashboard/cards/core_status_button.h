#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <chrono>

namespace reactive {
class Container;
}

namespace views::dashboard {

// Whether the proxy core is connected, connecting or disconnected, among the page's actions; a
// press asks, then restarts the core process. It never starts or stops the proxy. A connection
// attempt shows as connecting for at least kConnectingHold, a disconnection at once.
class CoreStatusButton final : public toolkit::StatefulComponent {
public:
    explicit CoreStatusButton(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr std::chrono::milliseconds kConnectingHold{600};

private:
    reactive::Container& m_container;
};

} // namespace views::dashboard
