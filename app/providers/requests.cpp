#include "app/providers/requests.h"

#include <map>
#include <string>
#include <unordered_map>

namespace providers {

void Requests::applyTraffic(const models::RequestTraffic& traffic)
{
    if (!isMounted() || traffic.empty())
        return;
    std::unordered_map<std::string, models::ConnectionTraffic> pending;
    for (const auto& [id, counts] : traffic)
        pending.emplace(id, counts);
    const common::FixedList<models::TrackerInfo>& list = state();
    std::map<std::size_t, models::TrackerInfo> replacements;
    for (std::size_t index = list.size(); index > 0 && !pending.empty(); --index) {
        const models::TrackerInfo& held = list[index - 1];
        const auto found = pending.find(held.id);
        if (found == pending.end())
            continue;
        models::TrackerInfo updated = held;
        updated.upload = found->second.upload;
        updated.download = found->second.download;
        replacements.emplace(index - 1, std::move(updated));
        pending.erase(found);
    }
    if (!replacements.empty())
        setState(list.replaceAt(replacements));
}

} // namespace providers
