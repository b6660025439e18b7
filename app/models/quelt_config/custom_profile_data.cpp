/*
 * Answers which names of a custom profile are in use and which may be referred to. proxyNames does
 * the scan over the groups; its result is passed into the name checks so that repeated checks do
 * not scan again.
 */
#include "app/models/quelt_config/custom_profile_data.h"

#include "app/models/record/text_form.h"

namespace models {

std::string CustomProfileData::toString() const
{
    std::vector<std::string> groups;
    for (const auto& group : proxyGroups)
        groups.push_back(group.toString());
    return records::RecordText("CustomProfileData")
        .add("proxyGroups", groups)
        .add("proxyProviders", proxyProviders)
        .add("ruleProviders", ruleProviders)
        .add("ruleTargets", ruleTargets)
        .add("proxies", proxies)
        .add("dialers", dialers)
        .str();
}

records::OrderedSet<std::string> proxyNames(const CustomProfileData& data)
{
    records::OrderedSet<std::string> names;
    for (const auto& group : data.proxyGroups) {
        // A group without a proxies list adds nothing.
        if (!group.proxies)
            continue;
        for (const auto& member : *group.proxies) {
            if (data.proxies.contains(member))
                names.insert(member);
        }
    }
    return names;
}

bool isKnownName(const CustomProfileData& data, const records::OrderedSet<std::string>& proxyNames,
                 const std::string& name)
{
    return data.ruleTargets.contains(name) || name == "GLOBAL" || proxyNames.contains(name);
}

bool isValidTarget(const CustomProfileData& data,
                   const records::OrderedSet<std::string>& proxyNames, const std::string& name)
{
    // Rule lines are split at commas, so a name containing one could not be read back as a target.
    return isKnownName(data, proxyNames, name) && name.find(',') == std::string::npos;
}

// Counts by the proxy that has the link, not by its target: with A listed in a group and links A
// to B and C to B, the result is 1.
std::size_t usedDialerCount(const CustomProfileData& data)
{
    const auto used = proxyNames(data);
    std::size_t count = 0;
    for (const auto& [proxy, target] : data.dialers)
        count += used.contains(proxy) ? 1 : 0;
    return count;
}

} // namespace models
