#include "app/views/profiles/custom/dialer_choice.h"

#include "app/database/stores/proxy_dialers.h"
#include "app/models/quelt_config/dialer_graph.h"
#include "app/models/record/wire_enum.h"

namespace views::profiles {

std::vector<models::CustomProxy> dialerRows(const std::vector<models::CustomProxy>& stored,
                                            const models::CustomProfileData& data)
{
    const records::OrderedSet<std::string> listed = models::proxyNames(data);
    std::vector<models::CustomProxy> rows;
    for (const models::CustomProxy& proxy : stored)
        if (listed.contains(proxy.name()))
            rows.push_back(proxy);
    return rows;
}

DialerChoices dialerChoicesFor(const models::CustomProxy& proxy,
                               const std::vector<models::CustomProxy>& stored,
                               const models::CustomProfileData& data,
                               const std::map<std::int64_t, std::string>& links)
{
    const models::DialerCycleGuard loops(models::groupPointers(data.proxyGroups), data.dialers,
                                         proxy.name());
    DialerChoices choices;
    for (const models::CustomProxy& candidate : dialerRows(stored, data))
        if (loops(candidate.name()).empty())
            choices.localProxies.push_back({candidate.name(), candidate.type()});
    for (const models::ProxyGroup& group : data.proxyGroups)
        if (loops(group.name).empty())
            choices.groups.push_back({group.name, std::string(records::toWire(group.type))});
    if (const auto link = links.find(proxy.id); link != links.end())
        choices.current = link->second;
    return choices;
}

void chooseDialer(database::ProxyDialers& store, std::int64_t proxyId, const std::string& choice)
{
    store.set(proxyId, choice.empty() ? std::nullopt : std::optional(choice));
}

} // namespace views::profiles
