#pragma once

#include "app/models/core/proxies_page_states.h"

#include "reactive/lifetime_token.h"

#include <cstddef>
#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace providers {
class ProxiesPort;
}

// Which tab the proxies page's tab layout starts on, and how it remembers the tab's group.
namespace views::proxies {

// The current group's first place; the first tab when the group is gone; none without groups
// (no tab controller is made then).
[[nodiscard]] std::optional<std::size_t>
startingTab(const models::ProxiesTabControllerState& state);

// Only another list of names makes new tabs; a new current group alone does not.
[[nodiscard]] bool tabsChanged(const models::ProxiesTabControllerState& previous,
                               const models::ProxiesTabControllerState& next);

// Stores the selected tab's group in the current profile, once the frame of the switch is
// drawn, so that a switch in the frame the page leaves stores nothing.
class ProxiesTabMemory final {
public:
    ProxiesTabMemory(reactive::Container& container, providers::ProxiesPort& proxies);
    ProxiesTabMemory(const ProxiesTabMemory&) = delete;
    ProxiesTabMemory& operator=(const ProxiesTabMemory&) = delete;

    // The group shown at the new tab; none for a tab without a group.
    void tabChanged(const std::optional<std::string>& group);

private:
    reactive::Container& m_container;
    providers::ProxiesPort& m_proxies;
    reactive::LifetimeToken m_lifetime;
};

} // namespace views::proxies
