#pragma once

#include "app/models/quelt_config/custom_issue.h"
#include "app/models/quelt_config/custom_profile_data.h"
#include "app/models/quelt_config/custom_proxy.h"
#include "app/models/quelt_config/rule.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace models {

// The problems of a custom profile by area; only items with issues appear.
struct CustomProfileIssues {
    std::map<std::int64_t, std::vector<CustomIssue>> proxyGroups;
    std::map<std::int64_t, std::vector<CustomIssue>> rules;
    // Custom proxy id to its dialer issues.
    std::map<std::int64_t, std::vector<CustomIssue>> dialers;
    std::vector<CustomIssue> dns;
    std::vector<CustomIssue> ntp;

    [[nodiscard]] bool empty() const
    {
        return proxyGroups.empty() && rules.empty() && dialers.empty() && dns.empty() &&
               ntp.empty();
    }
    friend bool operator==(const CustomProfileIssues&, const CustomProfileIssues&) = default;
};

// Plain values only, so that a background worker can take its own copy.
struct CustomIssueInput {
    CustomProfileData data;
    // The custom proxies the profile uses that have a dialer link.
    std::vector<CustomProxy> dialed;
    // The names the overridden DNS servers dial through, when DNS is overridden and enabled.
    std::vector<std::string> dnsProxies;
    // The overridden NTP dialer, when NTP is overridden and enabled.
    std::optional<std::string> ntpProxy;
    std::vector<Rule> rules;
};

// Work estimate of a profile's groups: the member entries of all groups.
[[nodiscard]] std::size_t groupWork(const CustomProfileData& data);

// Every issue of the profile. Group loops and dialer loops come from one pass over the member
// graph of the whole profile, not one search per group.
[[nodiscard]] CustomProfileIssues collectCustomIssues(const CustomIssueInput& input);

// The issues of one group as the editor has it, which may differ from the stored one.
[[nodiscard]] std::vector<CustomIssue> groupIssues(const ProxyGroup& group,
                                                   const CustomProfileData& data);
[[nodiscard]] std::vector<CustomIssue> ruleIssues(const Rule& rule, const CustomProfileData& data);
// target is the dialer to judge: the stored one, or a choice the editor tries.
[[nodiscard]] std::vector<CustomIssue> dialerIssues(const CustomProxy& proxy,
                                                    const std::optional<std::string>& target,
                                                    const CustomProfileData& data);

// The issues of the shared custom proxy list: naming, then the core's verdict. coreError
// answers the core's rejection of a proxy by id, if any; it is how the core's check comes in.
[[nodiscard]] std::map<std::int64_t, std::vector<CustomIssue>>
customProxyListIssues(const std::vector<CustomProxy>& proxies,
                      const records::OrderedSet<std::string>& groupNames,
                      const std::function<std::optional<std::string>(std::int64_t)>& coreError);

// The filter patterns of a group that the core refuses; filterError answers the core's
// message for one pattern.
[[nodiscard]] std::vector<CustomIssue>
filterIssues(const ProxyGroup& group,
             const std::function<std::optional<std::string>(const std::string&)>& filterError);

} // namespace models
