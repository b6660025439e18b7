/*
 * Turns DNS settings into the core's JSON and finds or renames the rule sets and proxies named in
 * them. Rule sets are named in policy keys and fake IP filter entries, proxies in the server
 * texts, so a policy is read by key for one and by value for the other. The searches look only at
 * fields whose override keys are given, while the renames change their fields whatever is
 * overridden and return a copy.
 */
#include "app/models/quelt_config/dns.h"

#include "app/models/quelt_config/dns_server_names.h"
#include "app/models/quelt_config/rule.h"
#include "app/models/quelt_config/rule_patterns.h"
#include "app/models/quelt_config/rule_set_reference.h"

namespace models {
namespace {

using enum DnsOverrideKey;

// The values are taken as a copy of their own so that the strings can be moved into the set, where
// a repeated name counts once.
void addAll(records::OrderedSet<std::string>& set, std::vector<std::string> values)
{
    for (std::string& value : values)
        set.insert(std::move(value));
}

std::vector<std::string> renamedServers(const std::vector<std::string>& servers,
                                        const RenameMap& names, std::vector<std::string>& warnings)
{
    std::vector<std::string> result;
    result.reserve(servers.size());
    for (const std::string& server : servers)
        result.push_back(renameProxyInServer(server, names, warnings));
    return result;
}

// A value whose servers keep their names stays exactly as written, spacing included.
std::string renamedPolicyValue(const std::string& value, const RenameMap& names,
                               std::vector<std::string>& warnings)
{
    const std::vector<std::string> servers = policyServers(value);
    const std::vector<std::string> renamed = renamedServers(servers, names, warnings);
    // The lists are compared rather than the texts, because joining the servers again could change
    // the spacing even when no name did.
    if (renamed == servers)
        return value;
    // One renamed server is enough to write the whole value anew: servers a and b come out as "a,
    // b".
    std::string joined;
    for (const std::string& server : renamed) {
        if (!joined.empty())
            joined += ", ";
        joined += server;
    }
    return joined;
}

DnsPolicy renamedPolicyValues(const DnsPolicy& policy, const RenameMap& names,
                              std::vector<std::string>& warnings)
{
    DnsPolicy result;
    // The keys are not touched, so no two entries can fall together here.
    for (const auto& [key, value] : policy)
        result.set(key, renamedPolicyValue(value, names, warnings));
    return result;
}

DnsPolicy renamedPolicyKeys(const DnsPolicy& policy, const RenameMap& names,
                            std::string_view policyName, std::vector<std::string>& warnings)
{
    return renamePolicyKeys(
        policy,
        [&](const std::string& key) { return renameRuleSetRef(key, names, PolicyKey::Yes); },
        policyName, warnings);
}

std::string renamedFakeIpEntry(const std::string& entry, const RenameMap& names)
{
    // An entry can name a rule set in several forms, so three passes run in turn, each on the text
    // the one before returned: the entry as a reference, the first leading match, then all nested
    // matches.
    std::string text = renameRuleSetRef(entry, names);
    text = renameRuleSetMatches(leadingRuleSetPattern(), text, names, MatchScope::First);
    return renameRuleSetMatches(nestedRuleSetPattern(), text, names, MatchScope::All);
}

} // namespace

records::Json Dns::toCoreJson() const
{
    records::Json json = toJson();
    // The two policies replace what toJson wrote under the same keys, since the core's form needs
    // their values split.
    json["nameserver-policy"] = splitPolicyValues(nameserverPolicy);
    json["proxy-server-nameserver-policy"] = splitPolicyValues(proxyServerNameserverPolicy);
    return json;
}

records::Json Dns::toCoreMap(const OverrideKeySet<DnsOverrideKey>& keys, KeepEmpty keepEmpty) const
{
    OverrideKeySet<DnsOverrideKey> keepEmptyKeys;
    if (keepEmpty == KeepEmpty::Yes) {
        keepEmptyKeys = keys;
        // An empty name server list is never asked to be kept, even when the other chosen keys may
        // stay empty.
        keepEmptyKeys.erase(Nameserver);
    }
    return selectOverrides(keys, toCoreJson(), keepEmptyKeys);
}

records::OrderedSet<std::string>
Dns::referencedRuleSets(const OverrideKeySet<DnsOverrideKey>& keys) const
{
    records::OrderedSet<std::string> names;
    // The mode counts only when it is overridden itself. Otherwise the filter entries are read as
    // plain entries, even if the field holds Rule.
    const bool ruleMode = keys.contains(DnsOverrideKey::FakeIpFilterMode) &&
                          fakeIpFilterMode == models::FakeIpFilterMode::Rule;
    if (keys.contains(NameserverPolicy)) {
        for (const auto& [key, value] : nameserverPolicy)
            addAll(names, ruleSetNamesOf(key, PolicyKey::Yes));
    }
    if (keys.contains(ProxyServerNameserverPolicy)) {
        for (const auto& [key, value] : proxyServerNameserverPolicy)
            addAll(names, ruleSetNamesOf(key, PolicyKey::Yes));
    }
    if (keys.contains(FakeIpFilter)) {
        // In rule mode an entry is a whole rule and has to be parsed to find its rule sets; in
        // other modes the entry is itself the possible reference.
        for (const std::string& entry : fakeIpFilter)
            addAll(names,
                   ruleMode ? Rule::parse(entry, 0).referencedRuleSets() : ruleSetNamesOf(entry));
    }
    return names;
}

records::OrderedSet<std::string>
Dns::referencedProxyNames(const OverrideKeySet<DnsOverrideKey>& keys) const
{
    records::OrderedSet<std::string> names;
    // Each key is paired with the field it switches on, by pointer so that no list is copied. A
    // new server list has to be added here and in renameProxies.
    const std::pair<DnsOverrideKey, const std::vector<std::string>*> serverLists[] = {
        {DefaultNameserver, &defaultNameserver},
        {Nameserver, &nameserver},
        {Fallback, &fallback},
        {ProxyServerNameserver, &proxyServerNameserver},
        {DirectNameserver, &directNameserver},
    };
    for (const auto& [key, servers] : serverLists) {
        if (!keys.contains(key))
            continue;
        for (const std::string& server : *servers)
            addAll(names, proxyNamesOfServer(server));
    }
    const std::pair<DnsOverrideKey, const DnsPolicy*> policies[] = {
        {NameserverPolicy, &nameserverPolicy},
        {ProxyServerNameserverPolicy, &proxyServerNameserverPolicy},
    };
    for (const auto& [key, policy] : policies) {
        if (!keys.contains(key))
            continue;
        for (const auto& [pattern, value] : *policy) {
            // One policy value can hold several servers, so it is split before the names are
            // looked up.
            for (const std::string& server : policyServers(value))
                addAll(names, proxyNamesOfServer(server));
        }
    }
    return names;
}

Dns Dns::renameRuleSets(const RenameMap& names, std::vector<std::string>& warnings) const
{
    Dns result = *this;
    result.nameserverPolicy =
        renamedPolicyKeys(nameserverPolicy, names, "nameserver-policy", warnings);
    result.proxyServerNameserverPolicy = renamedPolicyKeys(
        proxyServerNameserverPolicy, names, "proxy-server-nameserver-policy", warnings);
    // The copy's entries are rewritten in place, with the same passes in every filter mode.
    for (std::string& entry : result.fakeIpFilter)
        entry = renamedFakeIpEntry(entry, names);
    return result;
}

Dns Dns::renameProxies(const RenameMap& names, std::vector<std::string>& warnings) const
{
    // Covers the same five lists and two policies as referencedProxyNames. A field searched there
    // but left out here would go on naming a proxy by its old name.
    Dns result = *this;
    result.defaultNameserver = renamedServers(defaultNameserver, names, warnings);
    result.nameserver = renamedServers(nameserver, names, warnings);
    result.fallback = renamedServers(fallback, names, warnings);
    result.proxyServerNameserver = renamedServers(proxyServerNameserver, names, warnings);
    result.directNameserver = renamedServers(directNameserver, names, warnings);
    result.nameserverPolicy = renamedPolicyValues(nameserverPolicy, names, warnings);
    result.proxyServerNameserverPolicy =
        renamedPolicyValues(proxyServerNameserverPolicy, names, warnings);
    return result;
}

} // namespace models
