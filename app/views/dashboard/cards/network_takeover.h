#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::dashboard {

// The two ways of routing the machine's traffic through the core.
enum class TakeoverSwitch { SystemProxy, Tun };

// Stores one switch, replacing only its own field of its settings record.
void setTakeoverSwitch(reactive::Container& container, TakeoverSwitch which, bool on);

// Both switches under a "Traffic takeover" header, for the narrow list.
class NetworkTakeoverCard final : public toolkit::StatefulComponent {
public:
    explicit NetworkTakeoverCard(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

// One switch filling a tile of the wide grid.
class NetworkTakeoverTile final : public toolkit::StatefulComponent {
public:
    NetworkTakeoverTile(reactive::Container& container, TakeoverSwitch which)
        : m_container(container), m_which(which)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] TakeoverSwitch which() const { return m_which; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    TakeoverSwitch m_which;
};

} // namespace views::dashboard
