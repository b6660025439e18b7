#pragma once

#include "app/models/quelt_config/proxy_group.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/ordered_set.h"

#include <string>
#include <vector>

namespace models {

// The names a custom profile's checks read: its groups, the stored providers, the valid rule
// targets, its custom proxies and their dialer links.
struct CustomProfileData {
    std::vector<ProxyGroup> proxyGroups;
    records::OrderedSet<std::string> proxyProviders;
    records::OrderedSet<std::string> ruleProviders;
    // The built-in policies, then the group names.
    records::OrderedSet<std::string> ruleTargets;
    records::OrderedSet<std::string> proxies;
    // Custom proxy name to the name of its dialer proxy.
    records::OrderedMap<std::string, std::string> dialers;

    [[nodiscard]] std::string toString() const;
    friend bool operator==(const CustomProfileData&, const CustomProfileData&) = default;
};

// The custom proxies of data that some group lists, in order of first appearance.
[[nodiscard]] records::OrderedSet<std::string> proxyNames(const CustomProfileData& data);

// A name a group member, dialer or target may use: a rule target, "GLOBAL", or a custom
// proxy that some group lists. proxyNames is proxyNames(data), computed once by the caller.
[[nodiscard]] bool isKnownName(const CustomProfileData& data,
                               const records::OrderedSet<std::string>& proxyNames,
                               const std::string& name);
[[nodiscard]] bool isValidTarget(const CustomProfileData& data,
                                 const records::OrderedSet<std::string>& proxyNames,
                                 const std::string& name);
// The dialer links of proxies that some group lists.
[[nodiscard]] std::size_t usedDialerCount(const CustomProfileData& data);

} // namespace models
