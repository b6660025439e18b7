#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::dashboard {

// Stores the VPN switch, keeping the rest of the VPN settings.
void setVpnEnabled(reactive::Container& container, bool on);

// The VPN switch as a card of the narrow list: a tap anywhere toggles it. Shown only where a
// VPN service exists.
class VpnCard final : public toolkit::StatefulComponent {
public:
    explicit VpnCard(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

// The VPN switch filling a tile of the wide grid.
class VpnTile final : public toolkit::StatefulComponent {
public:
    explicit VpnTile(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::dashboard
