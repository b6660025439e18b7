#include "app/models/quelt_config/profile_overrides.h"

#include "app/models/quelt_config/default_profile_overrides.h"
#include "app/models/quelt_config/rule_set_reference.h"
#include "app/models/record/json_reader.h"
#include "app/models/record/tolerant_decoding.h"

#include <unordered_set>

namespace models {
namespace {

template <typename Section>
void readSection(const records::JsonReader& in, std::string_view key, std::string_view label,
                 Section& section)
{
    const records::Json* value = in.find(key);
    if (!value)
        return;
    if (!value->is_object())
        throw records::wrongKind("an object", *value).underKey(key);
    section = records::decodeTolerant(&Section::fromJson, *value, label);
}

void addAll(records::OrderedSet<std::string>& names, const std::vector<std::string>& more)
{
    for (const auto& name : more)
        names.insert(name);
}

struct SnifferList {
    SnifferOverrideKey key;
    std::vector<std::string> Sniffer::*entries;
};

constexpr SnifferList kSnifferLists[] = {
    {SnifferOverrideKey::ForceDomain, &Sniffer::forceDomain},
    {SnifferOverrideKey::SkipDomain, &Sniffer::skipDomain},
    {SnifferOverrideKey::SkipSrcAddress, &Sniffer::skipSrcAddress},
    {SnifferOverrideKey::SkipDstAddress, &Sniffer::skipDstAddress},
};

} // namespace

ProfileOverrides ProfileOverrides::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    ProfileOverrides overrides;
    readSection(in, "dns", "dns config", overrides.dns);
    in.read("dns-override-keys", overrides.dnsOverrideKeys);
    readSection(in, "ntp", "ntp config", overrides.ntp);
    in.read("ntp-override-keys", overrides.ntpOverrideKeys);
    readSection(in, "sniffer", "sniffer config", overrides.sniffer);
    in.read("sniffer-override-keys", overrides.snifferOverrideKeys);
    readSection(in, "tun", "tun override", overrides.tun);
    in.read("tun-override-keys", overrides.tunOverrideKeys);
    in.read("proxy-providers", overrides.proxyProviders);
    return overrides;
}

bool ProfileOverrides::dnsEnabled() const
{
    return !dnsOverrideKeys.contains(DnsOverrideKey::Enable) || dns.enable;
}

bool ProfileOverrides::ntpEnabled() const
{
    return ntpOverrideKeys.contains(NtpOverrideKey::Enable) && ntp.enable;
}

bool ProfileOverrides::snifferEnabled() const
{
    return snifferOverrideKeys.contains(SnifferOverrideKey::Enable) && sniffer.enable;
}

std::optional<std::string> ProfileOverrides::ntpDialerProxy() const
{
    if (!ntpOverrideKeys.contains(NtpOverrideKey::DialerProxy) || ntp.dialerProxy.empty())
        return std::nullopt;
    return ntp.dialerProxy;
}

records::OrderedSet<std::string> ProfileOverrides::referencedRuleSets() const
{
    records::OrderedSet<std::string> names = dns.referencedRuleSets(dnsOverrideKeys);
    for (const auto& list : kSnifferLists) {
        if (!snifferOverrideKeys.contains(list.key))
            continue;
        for (const std::string& entry : sniffer.*list.entries)
            addAll(names, ruleSetNamesOf(entry));
    }
    return names;
}

records::OrderedSet<std::string> ProfileOverrides::referencedProxyNames() const
{
    return dns.referencedProxyNames(dnsOverrideKeys);
}

ProfileOverrides ProfileOverrides::renameRuleSets(const RenameMap& names,
                                                  std::vector<std::string>& warnings) const
{
    ProfileOverrides result = *this;
    result.dns = dns.renameRuleSets(names, warnings);
    for (const auto& list : kSnifferLists) {
        for (std::string& entry : result.sniffer.*list.entries)
            entry = renameRuleSetRef(entry, names);
    }
    return result;
}

ProfileOverrides ProfileOverrides::renameProxies(const RenameMap& names,
                                                 std::vector<std::string>& warnings) const
{
    ProfileOverrides result = *this;
    result.dns = dns.renameProxies(names, warnings);
    result.ntp.dialerProxy = renamed(names, ntp.dialerProxy);
    return result;
}

OverridesSummary overridesSummary(const std::optional<ProfileOverrides>& overrides)
{
    const ProfileOverrides& used = overrides ? *overrides : defaultProfileOverrides();
    return {used.dnsEnabled(), used.ntpEnabled(), used.snifferEnabled(),
            used.tunOverrideKeys.size()};
}

RenameMap changed(const RenameMap& names)
{
    RenameMap result;
    for (const auto& [from, to] : names) {
        if (from != to)
            result.emplace(from, to);
    }
    return result;
}

std::vector<std::string> namesInUse(const std::vector<std::string>& candidates,
                                    const ProfileNameUses& uses, const ProfileOverrides& overrides)
{
    std::unordered_set<std::string> used;
    for (const auto* names : {&uses.groupMembers, &uses.dialerTargets, &uses.ruleTargets})
        used.insert(names->begin(), names->end());
    for (const std::string& name : overrides.referencedProxyNames())
        used.insert(name);
    if (const auto dialer = overrides.ntpDialerProxy())
        used.insert(*dialer);

    std::vector<std::string> inUse;
    for (const std::string& candidate : candidates) {
        if (used.contains(candidate))
            inUse.push_back(candidate);
    }
    return inUse;
}

} // namespace models
