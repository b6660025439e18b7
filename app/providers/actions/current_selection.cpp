#include "app/providers/actions/current_selection.h"

#include "app/providers/derived_config.h"

#include "reactive/container.h"

namespace providers {

void recordCurrentSelection(reactive::Container& container,
                            const std::function<void(const models::Profile&)>& put,
                            const std::string& groupName, const std::string& proxyName)
{
    std::optional<models::Profile> profile = container.read(currentProfileProvider);
    if (!profile)
        return;
    if (const std::string* held = profile->selectedMap.find(groupName); held && *held == proxyName)
        return;
    profile->selectedMap.set(groupName, proxyName);
    put(*profile);
}

} // namespace providers
