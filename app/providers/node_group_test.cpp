/*
 * Finds the named group in a snapshot of the proxies tab and hands its nodes and test URL to the
 * loop it was given.
 */
#include "app/providers/node_group_test.h"

#include "app/providers/proxies_page_state.h"

#include "reactive/container.h"

#include <algorithm>

namespace providers {

QCoro::Task<void> testNodeGroup(reactive::Container& container, std::string groupName,
                                NodeResult onResult, NodeTestLoop loop)
{
    const models::ProxiesTabState tab = container.read(proxiesTabStateProvider);
    const auto shown = std::ranges::find_if(
        tab.groups, [&](const models::GroupView& group) { return group.name() == groupName; });
    // An unknown name ends the test here, before the loop is called, so onResult gets nothing.
    if (shown == tab.groups.end())
        throw GroupNotFoundException(groupName);
    models::Group group = (*shown).toGroup();
    auto testing = loop(std::move(group.all), group.testUrl, std::move(onResult));
    co_await std::move(testing);
}

} // namespace providers
