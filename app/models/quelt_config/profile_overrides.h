#pragma once

#include "app/models/quelt_config/dns.h"
#include "app/models/quelt_config/ntp.h"
#include "app/models/quelt_config/profile_tun.h"
#include "app/models/quelt_config/proxy_provider_options.h"
#include "app/models/quelt_config/rename_map.h"
#include "app/models/quelt_config/sniffer.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/ordered_set.h"
#include "app/models/record/record_fields.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace models {

// What a profile lays over its own configuration: four sections, each with the keys of it
// that take effect, and options for the proxy providers it uses.
struct ProfileOverrides {
    Dns dns;
    OverrideKeySet<DnsOverrideKey> dnsOverrideKeys;
    Ntp ntp;
    OverrideKeySet<NtpOverrideKey> ntpOverrideKeys;
    Sniffer sniffer;
    OverrideKeySet<SnifferOverrideKey> snifferOverrideKeys;
    ProfileTun tun;
    OverrideKeySet<TunOverrideKey> tunOverrideKeys;
    records::OrderedMap<std::string, ProxyProviderOptions> proxyProviders;

    static constexpr auto fields()
    {
        using records::field;
        using R = ProfileOverrides;
        return records::fields(
            "ProfileOverrides", field("dns", &R::dns),
            field("dnsOverrideKeys", "dns-override-keys", &R::dnsOverrideKeys),
            field("ntp", &R::ntp),
            field("ntpOverrideKeys", "ntp-override-keys", &R::ntpOverrideKeys),
            field("sniffer", &R::sniffer),
            field("snifferOverrideKeys", "sniffer-override-keys", &R::snifferOverrideKeys),
            field("tun", &R::tun),
            field("tunOverrideKeys", "tun-override-keys", &R::tunOverrideKeys),
            field("proxyProviders", "proxy-providers", &R::proxyProviders));
    }

    // Sections are read tolerantly: a damaged value inside one is dropped and reported, the
    // rest of it kept. Throws records::JsonTypeError when a section is not a map or a key
    // list not a list, and for a damaged provider.
    [[nodiscard]] static ProfileOverrides fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }

    // DNS is on unless the override switches it off; NTP and the sniffer are off unless it
    // switches them on.
    [[nodiscard]] bool dnsEnabled() const;
    [[nodiscard]] bool ntpEnabled() const;
    [[nodiscard]] bool snifferEnabled() const;
    // The proxy or group the overridden NTP server is reached through.
    [[nodiscard]] std::optional<std::string> ntpDialerProxy() const;

    // Rule sets the overridden values name, which the profile then needs as providers.
    [[nodiscard]] records::OrderedSet<std::string> referencedRuleSets() const;
    // Proxies and groups that overridden DNS servers dial through.
    [[nodiscard]] records::OrderedSet<std::string> referencedProxyNames() const;

    // Every entry takes part, overridden or not. What could not be renamed cleanly is added
    // to warnings, for the caller to log.
    [[nodiscard]] ProfileOverrides renameRuleSets(const RenameMap& names,
                                                  std::vector<std::string>& warnings) const;
    [[nodiscard]] ProfileOverrides renameProxies(const RenameMap& names,
                                                 std::vector<std::string>& warnings) const;

    friend bool operator==(const ProfileOverrides&, const ProfileOverrides&) = default;
};

struct OverridesSummary {
    bool dnsEnabled = true;
    bool ntpEnabled = false;
    bool snifferEnabled = false;
    std::size_t tunOverrideKeyCount = 0;
    friend bool operator==(const OverridesSummary&, const OverridesSummary&) = default;
};

// Of a profile's overrides; a profile without any has the default ones.
[[nodiscard]] OverridesSummary overridesSummary(const std::optional<ProfileOverrides>& overrides);

// names without the entries that keep their name.
[[nodiscard]] RenameMap changed(const RenameMap& names);

// What one profile refers to by proxy or group name, besides its overrides.
struct ProfileNameUses {
    // Members of every proxy group, and each group's default-selected member.
    std::vector<std::string> groupMembers;
    std::vector<std::string> dialerTargets;
    std::vector<std::string> ruleTargets;
};

// The candidates that the profile still uses, in candidate order.
[[nodiscard]] std::vector<std::string> namesInUse(const std::vector<std::string>& candidates,
                                                  const ProfileNameUses& uses,
                                                  const ProfileOverrides& overrides);

} // namespace models
