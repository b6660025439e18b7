/*
 * Picks the tab to start on, tells when the tabs must be made anew, and stores the group of a
 * chosen tab after the frame.
 */
#include "app/views/proxies/proxies_tab_start.h"

#include "app/providers/actions/proxies_port.h"

#include "reactive/container.h"

#include <algorithm>

namespace views::proxies {

std::optional<std::size_t> startingTab(const models::ProxiesTabControllerState& state)
{
    const auto& names = state.groupNames;
    if (names.empty())
        return std::nullopt;
    const auto current = std::ranges::find(names, state.currentGroupName);
    // With groups A, B and C, a current group C gives 2 and an unknown one gives 0.
    return current == names.end() ? 0 : std::size_t(current - names.begin());
}

bool tabsChanged(const models::ProxiesTabControllerState& previous,
                 const models::ProxiesTabControllerState& next)
{
    return previous.groupNames != next.groupNames;
}

ProxiesTabMemory::ProxiesTabMemory(reactive::Container& container, providers::ProxiesPort& proxies)
    : m_container(container), m_proxies(proxies)
{}

void ProxiesTabMemory::tabChanged(const std::optional<std::string>& group)
{
    if (!group)
        return;
    // The name is copied and the lifetime watched, since the memory may be destroyed before the
    // frame ends.
    m_container.runAfterFrame([this, watch = m_lifetime.watch(), name = *group] {
        if (watch.isAlive())
            m_proxies.updateCurrentGroupName(name);
    });
}

} // namespace views::proxies
