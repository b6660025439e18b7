#pragma once

#include "app/models/quelt_config/rename_map.h"
#include "app/models/record/json_codec.h"
#include "app/models/record/ordered_map.h"

#include <string>
#include <string_view>
#include <vector>

// The DNS policy maps: per domain pattern, one text naming one or more servers separated by
// commas, spaces or semicolons.
namespace models {

using DnsPolicy = records::OrderedMap<std::string, std::string>;

// The servers of one policy value: the pieces between runs of ",", " " and ";".
[[nodiscard]] std::vector<std::string> policyServers(std::string_view value);

// The core's form of a policy map: a value of two or more servers becomes their list, any
// other value stays the text it was.
[[nodiscard]] records::Json splitPolicyValues(const DnsPolicy& policy);

// raw with every entry of overrides laid over it in order; "fallback-filter" is merged one
// level deep when both sides are maps, everything else is replaced whole.
[[nodiscard]] records::Json mergeDnsOverrides(const records::Json& raw,
                                              const records::Json& overrides);

// The policy with each key passed through renameKey. Keys that become equal keep the first
// one's place and join their servers with ", ", without repeating a server; one warning names
// the joined keys.
template <typename RenameKey>
[[nodiscard]] DnsPolicy renamePolicyKeys(const DnsPolicy& policy, RenameKey&& renameKey,
                                         std::string_view policyName,
                                         std::vector<std::string>& warnings);

// Joins the servers of added to those of existing, dropping servers existing already has.
[[nodiscard]] std::string joinPolicyServers(const std::string& existing, const std::string& added);

[[nodiscard]] std::string joinedKeysWarning(std::string_view policyName,
                                            const std::vector<std::string>& keys);

template <typename RenameKey>
DnsPolicy renamePolicyKeys(const DnsPolicy& policy, RenameKey&& renameKey,
                           std::string_view policyName, std::vector<std::string>& warnings)
{
    DnsPolicy result;
    std::vector<std::string> joined;
    for (const auto& [key, value] : policy) {
        std::string newKey = renameKey(key);
        if (std::string* existing = result.find(newKey)) {
            *existing = joinPolicyServers(*existing, value);
            joined.push_back(std::move(newKey));
            continue;
        }
        result.set(std::move(newKey), value);
    }
    if (!joined.empty())
        warnings.push_back(joinedKeysWarning(policyName, joined));
    return result;
}

} // namespace models
