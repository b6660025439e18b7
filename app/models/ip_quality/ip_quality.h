#pragma once

#include "app/models/record/record_fields.h"
#include "app/models/record/wire_enum.h"

#include <cstdint>
#include <optional>
#include <string>

namespace models {

// The IP-intelligence services the quality lookup asks.
enum class IpQualitySource { IpApi, IpQualityScore, ProxyCheck, IpData, AbuseIpDb, IpRegistry };

constexpr auto wireTable(IpQualitySource)
{
    using enum IpQualitySource;
    return records::wires<IpQualitySource>({{IpApi, "ipApi"},
                                            {IpQualityScore, "ipQualityScore"},
                                            {ProxyCheck, "proxyCheck"},
                                            {IpData, "ipData"},
                                            {AbuseIpDb, "abuseIpDb"},
                                            {IpRegistry, "ipRegistry"}});
}

enum class IpType { Residential, Mobile, Business, Hosting };

constexpr auto wireTable(IpType)
{
    using enum IpType;
    return records::wires<IpType>({{Residential, "residential"},
                                   {Mobile, "mobile"},
                                   {Business, "business"},
                                   {Hosting, "hosting"}});
}

enum class IpQualityLevel { Good, Normal, Risky };

// The quality report of one address, stored as its JSON text.
struct IpQuality {
    std::string ip;
    IpQualitySource source = IpQualitySource::IpApi;
    IpType type = IpType::Residential;
    std::optional<std::string> organization;
    std::optional<std::int64_t> asn;
    bool isProxy = false;
    bool isVpn = false;
    bool isTor = false;
    bool isAbuser = false;

    static constexpr auto fields()
    {
        using R = IpQuality;
        using records::field;
        return records::fields("IpQuality", field("ip", &R::ip), field("source", &R::source),
                               field("type", &R::type), field("organization", &R::organization),
                               field("asn", &R::asn), field("isProxy", &R::isProxy),
                               field("isVpn", &R::isVpn), field("isTor", &R::isTor),
                               field("isAbuser", &R::isAbuser));
    }
    // "ip", "source" and "type" are required; a missing source or type fails with "A value
    // must be provided. Supported values: " and the wire texts.
    [[nodiscard]] static IpQuality fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const IpQuality&, const IpQuality&) = default;

    // Risky for Tor exits and known abusers; otherwise hosting addresses are normal and the
    // rest good. Proxy and VPN flags do not count.
    [[nodiscard]] IpQualityLevel level() const;
};

} // namespace models
