#pragma once

#include "app/models/common/log.h"
#include "app/models/quelt_config/dns.h"
#include "app/models/quelt_config/general_override_key.h"
#include "app/models/quelt_config/mitm.h"
#include "app/models/quelt_config/overlay_enums.h"
#include "app/models/quelt_config/profile_tun.h"
#include "app/models/quelt_config/tun.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace models {

// A uniformly drawn number below bound from a cryptographically secure source.
using RandomIndex = std::function<std::uint32_t(std::uint32_t bound)>;

// The operating system's secure random source.
[[nodiscard]] std::uint32_t secureRandomIndex(std::uint32_t bound);

using GeoXUrl = records::OrderedMap<GeoResource, std::string>;

// The four geodata files from the latest release of the public geodata repository.
[[nodiscard]] const GeoXUrl& defaultGeoXUrl();

// The core's "geox-url" map: each resource's wire name to its URL.
[[nodiscard]] records::Json geoXUrlToMap(const GeoXUrl& urls);

// The user's overlay of general core settings, laid over every profile's own configuration
// and pushed to a running core. Kept in the settings document under "patchQueltConfig".
struct PatchQueltConfig {
    std::int64_t mixedPort = 27890;
    std::int64_t socksPort = 0;
    std::int64_t port = 0;
    std::int64_t redirPort = 0;
    std::int64_t tproxyPort = 0;
    Mode mode = Mode::Rule;
    bool allowLan = false;
    LogLevel logLevel = LogLevel::Error;
    bool ipv6 = false;
    FindProcessMode findProcessMode = FindProcessMode::Off;
    InterfaceNameMode interfaceNameMode = InterfaceNameMode::Clear;
    std::string interfaceName;
    std::int64_t keepAliveInterval = 30;
    std::int64_t keepAliveIdle = 15;
    bool disableKeepAlive = false;
    std::int64_t routingMark = 0;
    bool unifiedDelay = true;
    bool tcpConcurrent = true;
    Tun tun;
    Dns dns;
    OverrideKeySet<DnsOverrideKey> dnsOverrideKeys;
    ProfileTun tunOverride;
    OverrideKeySet<TunOverrideKey> tunOverrideKeys;
    GeoXUrl geoXUrl = defaultGeoXUrl();
    GeodataLoader geodataLoader = GeodataLoader::Memconservative;
    std::optional<std::string> globalUa;
    ExternalControllerStatus externalController = ExternalControllerStatus::Close;
    std::string secret;
    records::OrderedMap<std::string, std::string> hosts;
    bool geoAutoUpdate = false;
    std::int64_t geoUpdateInterval = 24;
    std::string testUrl = defaultTestUrl();
    OverrideKeySet<GeneralOverrideKey> generalOverrideKeys;
    Mitm mitm;

    static constexpr auto fields()
    {
        using records::field;
        using P = PatchQueltConfig;
        return records::fields(
            "PatchQueltConfig", field("mixedPort", "mixed-port", &P::mixedPort),
            field("socksPort", "socks-port", &P::socksPort), field("port", &P::port),
            field("redirPort", "redir-port", &P::redirPort),
            field("tproxyPort", "tproxy-port", &P::tproxyPort), field("mode", &P::mode),
            field("allowLan", "allow-lan", &P::allowLan),
            field("logLevel", "log-level", &P::logLevel), field("ipv6", &P::ipv6),
            field("findProcessMode", "find-process-mode", &P::findProcessMode),
            field("interfaceNameMode", "interface-name-mode", &P::interfaceNameMode),
            field("interfaceName", "interface-name", &P::interfaceName),
            field("keepAliveInterval", "keep-alive-interval", &P::keepAliveInterval),
            field("keepAliveIdle", "keep-alive-idle", &P::keepAliveIdle),
            field("disableKeepAlive", "disable-keep-alive", &P::disableKeepAlive),
            field("routingMark", "routing-mark", &P::routingMark),
            field("unifiedDelay", "unified-delay", &P::unifiedDelay),
            field("tcpConcurrent", "tcp-concurrent", &P::tcpConcurrent), field("tun", &P::tun),
            field("dns", &P::dns),
            field("dnsOverrideKeys", "dns-override-keys", &P::dnsOverrideKeys),
            field("tunOverride", "tun-override", &P::tunOverride),
            field("tunOverrideKeys", "tun-override-keys", &P::tunOverrideKeys),
            field("geoXUrl", "geox-url", &P::geoXUrl),
            field("geodataLoader", "geodata-loader", &P::geodataLoader),
            field("globalUa", "global-ua", &P::globalUa),
            field("externalController", "external-controller", &P::externalController),
            field("secret", &P::secret).secret(), field("hosts", &P::hosts),
            field("geoAutoUpdate", "geo-auto-update", &P::geoAutoUpdate),
            field("geoUpdateInterval", "geo-update-interval", &P::geoUpdateInterval),
            field("testUrl", "test-url", &P::testUrl),
            field("generalOverrideKeys", "general-override-keys", &P::generalOverrideKeys),
            field("mitm", &P::mitm));
    }

    // Damaged values inside "tun", "dns" and "tun-override" are dropped and reported; any
    // other wrong value throws records::JsonTypeError or records::ArgumentError.
    [[nodiscard]] static PatchQueltConfig fromJson(const records::Json& json);
    // fromJson after the migrations of older stored layouts.
    [[nodiscard]] static PatchQueltConfig fromStoredJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }

    // An open controller gets a secret of 32 letters and digits, a closed one loses its secret.
    [[nodiscard]] PatchQueltConfig normalized(const RandomIndex& random = secureRandomIndex) const;
    // The panel edition offers no direct mode: it becomes rule.
    [[nodiscard]] PatchQueltConfig enforcePanelMode(bool panelEnabled) const;
    // The general values forced over a profile's own; the test URL goes through the core
    // options instead.
    [[nodiscard]] records::Json generalOverrides() const;

    friend bool operator==(const PatchQueltConfig&, const PatchQueltConfig&) = default;

private:
    static std::string defaultTestUrl();
};

} // namespace models
