#pragma once

#include "app/models/quelt_config/dns_mode.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace models {

// Who talks to whom on one connection, as the core reports it. Ports are texts.
struct Metadata {
    std::int64_t uid = 0;
    // "tcp" or "udp" in practice.
    std::string network;
    std::string sourceIP;
    std::string sourcePort;
    std::string destinationIP;
    std::string destinationPort;
    std::string host;
    std::optional<DnsMode> dnsMode;
    std::string process;
    std::string processPath;
    std::string remoteDestination;
    std::vector<std::string> sourceGeoIP;
    std::vector<std::string> destinationGeoIP;
    std::string destinationIPASN;
    std::string sourceIPASN;
    std::string specialRules;
    std::string specialProxy;
    // The connection's HTTPS traffic is intercepted.
    bool mitm = false;
    // Interception was attempted and refused.
    bool mitmRefused = false;

    static constexpr auto fields()
    {
        using R = Metadata;
        using records::field;
        return records::fields(
            "Metadata", field("uid", &R::uid), field("network", &R::network),
            field("sourceIP", &R::sourceIP), field("sourcePort", &R::sourcePort),
            field("destinationIP", &R::destinationIP),
            field("destinationPort", &R::destinationPort), field("host", &R::host),
            field("dnsMode", &R::dnsMode), field("process", &R::process),
            field("processPath", &R::processPath),
            field("remoteDestination", &R::remoteDestination),
            field("sourceGeoIP", &R::sourceGeoIP), field("destinationGeoIP", &R::destinationGeoIP),
            field("destinationIPASN", &R::destinationIPASN), field("sourceIPASN", &R::sourceIPASN),
            field("specialRules", &R::specialRules), field("specialProxy", &R::specialProxy),
            field("mitm", &R::mitm), field("mitmRefused", &R::mitmRefused));
    }
    // Every key may be absent or null; a mistyped value or an unknown "dnsMode" throws.
    [[nodiscard]] static Metadata fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const Metadata&, const Metadata&) = default;
};

} // namespace models
