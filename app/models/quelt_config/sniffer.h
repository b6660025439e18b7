#pragma once

#include "app/models/quelt_config/sniffer_config.h"
#include "app/models/quelt_config/sniffer_override_key.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/record_fields.h"

#include <string>
#include <vector>

namespace models {

// The traffic sniffer section of a profile's overrides. The stored "sniff" map may hold any
// protocol names; the core form has exactly HTTP, TLS and QUIC.
struct Sniffer {
    bool enable = false;
    bool overrideDest = true;
    bool forceDnsMapping = true;
    bool parsePureIp = true;
    std::vector<std::string> forceDomain;
    std::vector<std::string> skipDomain;
    std::vector<std::string> skipSrcAddress;
    std::vector<std::string> skipDstAddress;
    records::OrderedMap<std::string, SnifferConfig> sniff;

    static constexpr auto fields()
    {
        using records::field;
        using S = Sniffer;
        return records::fields("Sniffer", field("enable", &S::enable),
                               field("overrideDest", "override-destination", &S::overrideDest),
                               field("forceDnsMapping", "force-dns-mapping", &S::forceDnsMapping),
                               field("parsePureIp", "parse-pure-ip", &S::parsePureIp),
                               field("forceDomain", "force-domain", &S::forceDomain),
                               field("skipDomain", "skip-domain", &S::skipDomain),
                               field("skipSrcAddress", "skip-src-address", &S::skipSrcAddress),
                               field("skipDstAddress", "skip-dst-address", &S::skipDstAddress),
                               field("sniff", &S::sniff));
    }

    // Throws records::JsonTypeError on a value of the wrong type.
    [[nodiscard]] static Sniffer fromJson(const records::Json& json) { return fields().read(json); }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }

    // The stored form with "sniff" rebuilt as HTTP, TLS and QUIC, matched case-sensitively.
    [[nodiscard]] records::Json toCoreJson() const;
    [[nodiscard]] records::Json toCoreMap(const OverrideKeySet<SnifferOverrideKey>& keys) const;

    // The configuration stored under the key's protocol, or an empty one.
    [[nodiscard]] SnifferConfig sniffConfig(SnifferOverrideKey key) const;
    [[nodiscard]] Sniffer withSniffConfig(SnifferOverrideKey key, SnifferConfig config) const;

    friend bool operator==(const Sniffer&, const Sniffer&) = default;
};

// The protocol map of a profile's own sniffer section, also from the older form
// "sniffing: [tls, http]" with "port-whitelist".
[[nodiscard]] records::Json sniffMapOf(const records::Json& raw);

// raw with the override map laid over it; "sniff" keeps the raw protocols that the override
// does not name (compared in upper case) and adds the override's after them.
[[nodiscard]] records::Json mergeSnifferOverrides(const records::Json& raw,
                                                  const records::Json& overrides);

// An imported sniffer section in the current form: the older "sniffing" and "port-whitelist"
// become "sniff" entries (unless "sniff" is already given) and are removed, so that reading
// the section as overrides does not stop at them.
[[nodiscard]] records::Json withCurrentSniffKeys(const records::Json& raw);

} // namespace models
