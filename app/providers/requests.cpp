#include "app/providers/requests.h"

#include <map>
#include <memory>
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
    const common::FixedList<std::shared_ptr<const models::TrackerInfo>>& list = state();
    std::map<std::size_t, std::shared_ptr<const models::TrackerInfo>> replacements;
    for (std::size_t index = list.size(); index > 0 && !pending.empty(); --index) {
        const models::TrackerInfo& held = *list[index - 1];
        const auto found = pending.find(held.id);
        if (found == pending.end())
            continue;
        auto updated = std::make_shared<models::TrackerInfo>(held);
        updated->upload = found->second.upload;
        updated->download = found->second.download;
        replacements.emplace(index - 1, std::move(updated));
        pending.erase(found);
    }
    if (!replacements.empty())
        setState(list.replaceAt(replacements));
}

} // namespace providers
