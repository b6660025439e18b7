#pragma once

#include "app/models/core/proxy.h"
#include "app/models/quelt_config/proxy_group.h"
#include "app/models/quelt_config/rule.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace models {

// What a profile's configuration holds as the core understood it: the answer of
// "profile.outbounds", offered by the profile editors to pick groups, proxies, providers
// and rule targets from.
struct QueltConfig {
    std::vector<ProxyGroup> proxyGroups;
    std::vector<Rule> rules;
    std::vector<Proxy> proxies;
    // The names of the providers and sub-rule sets; their contents are not kept.
    std::vector<std::string> proxyProviders;
    std::vector<std::string> ruleProviders;
    std::vector<std::string> subRules;

    static constexpr auto fields()
    {
        using R = QueltConfig;
        using records::field;
        return records::fields("QueltConfig", field("proxyGroups", "proxy-groups", &R::proxyGroups),
                               field("rules", &R::rules), field("proxies", &R::proxies),
                               field("proxyProviders", "proxy-providers", &R::proxyProviders),
                               field("ruleProviders", "rule-providers", &R::ruleProviders),
                               field("subRules", "sub-rules", &R::subRules));
    }
    // Reads the core's answer: groups and proxies as records, rules from their lines (each a
    // fresh id from newId), and the keys of the three provider objects in their order.
    // Absent or null keys give empty lists; a value of the wrong kind throws JsonTypeError.
    [[nodiscard]] static QueltConfig fromOutbounds(const records::Json& json,
                                                   const std::function<std::int64_t()>& newId);
    [[nodiscard]] records::Json toJson() const;
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const QueltConfig&, const QueltConfig&) = default;
};

} // namespace models
