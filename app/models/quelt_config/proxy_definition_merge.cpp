#include "app/models/quelt_config/proxy_definition_merge.h"

#include "app/models/common/trimmed_text.h"
#include "app/models/quelt_config/proxy_definition.h"
#include "app/models/quelt_config/proxy_field_rules.h"
#include "app/models/quelt_config/rule_target.h"
#include "app/models/quelt_config/unique_names.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace models {
namespace {

using records::Json;

std::string fingerprintOf(const Json& definition)
{
    return canonicalText(comparableForm(withoutName(withoutDialerProxy(definition))));
}

std::optional<std::string> identityOf(const Json& definition)
{
    const auto key = proxyIdentityKey(definition);
    if (!key)
        return std::nullopt;
    return canonicalText(Json(*key));
}

// What is held already: the names, and the definitions by content and by identity.
struct Held {
    std::unordered_set<std::string> names;
    std::unordered_map<std::string, std::string> byFingerprint;
    std::unordered_set<std::string> identities;

    explicit Held(const std::vector<Json>& existing)
    {
        for (const Json& definition : existing) {
            const std::string name = textFormAt(definition, "name");
            names.insert(name);
            if (name.empty())
                continue;
            byFingerprint.try_emplace(fingerprintOf(definition), name);
            if (auto identity = identityOf(definition))
                identities.insert(std::move(*identity));
        }
    }
};

} // namespace

ProxyMerge mergeProxyDefinitions(const std::vector<Json>& incoming,
                                 const std::vector<Json>& existing,
                                 const std::set<std::string>& reserved,
                                 const std::vector<Json>& extra)
{
    ProxyMerge result;
    const Held held(existing);
    // A proxy may keep a name that no one holds; an extra one also a reserved name, since the
    // reserved names are other profiles' groups and groups belong to one profile while
    // proxies are shared.
    std::unordered_set<std::string> freeForProxies;
    std::unordered_set<std::string> freeForExtra;
    for (const Json& map : incoming) {
        const std::string name = proxyDisplayName(map);
        if (!held.names.contains(name) && !reserved.contains(name) && !isReservedProxyName(name))
            freeForProxies.insert(name);
    }
    for (const Json& map : extra) {
        const std::string name = trimmed(textFormAt(map, "name"));
        if (!held.names.contains(name))
            freeForExtra.insert(name);
    }
    std::unordered_set<std::string> taken(held.names.begin(), held.names.end());
    taken.insert(ruleTargetNames().begin(), ruleTargetNames().end());
    taken.insert(reserved.begin(), reserved.end());
    taken.insert(freeForProxies.begin(), freeForProxies.end());
    taken.insert(freeForExtra.begin(), freeForExtra.end());
    UniqueNames names(std::move(taken));
    std::unordered_set<std::string> claimed;
    const auto claim = [&](const std::string& name, const std::unordered_set<std::string>& free) {
        if (free.contains(name) && claimed.insert(name).second)
            return name;
        return names.take(name);
    };

    // Added in this call: (name, fingerprint) to the final name.
    std::map<std::pair<std::string, std::string>, std::string> added;
    for (const Json& map : incoming) {
        const std::string name = proxyDisplayName(map);
        Json candidate = withoutDialerProxy(map);
        candidate["name"] = name;
        const std::string fingerprint = fingerprintOf(candidate);
        std::string finalName;
        if (const auto it = held.byFingerprint.find(fingerprint); it != held.byFingerprint.end()) {
            finalName = it->second;
        } else if (const auto identity = identityOf(candidate);
                   identity && held.identities.contains(*identity)) {
            finalName = name;
        } else if (const auto it = added.find({name, fingerprint}); it != added.end()) {
            finalName = it->second;
        } else {
            finalName = claim(name, freeForProxies);
            candidate["name"] = finalName;
            result.added.push_back(std::move(candidate));
            added.emplace(std::pair{name, fingerprint}, finalName);
        }
        result.renames.try_emplace(textFormAt(map, "name"), finalName);
        result.finalNames.push_back(std::move(finalName));
    }
    for (const Json& map : extra) {
        std::string finalName = claim(trimmed(textFormAt(map, "name")), freeForExtra);
        result.renames.try_emplace(textFormAt(map, "name"), finalName);
        result.finalNames.push_back(std::move(finalName));
    }
    for (std::size_t i = 0; i < incoming.size(); ++i) {
        const std::string dialer = textFormAt(incoming[i], "dialer-proxy");
        if (!dialer.empty() && !result.dialers.contains(result.finalNames[i]))
            result.dialers.set(result.finalNames[i], renamed(result.renames, dialer));
    }
    return result;
}

} // namespace models
