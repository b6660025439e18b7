#pragma once

#include "app/models/quelt_config/ip_version.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace models {

struct ProviderHealthCheck {
    std::optional<std::string> url;
    std::optional<std::int64_t> interval;
    std::optional<std::int64_t> timeout;
    std::optional<bool> lazy;
    std::optional<std::string> expectedStatus;

    static constexpr auto fields()
    {
        using R = ProviderHealthCheck;
        return records::fields(
            "ProviderHealthCheck", records::field("url", &R::url),
            records::field("interval", &R::interval), records::field("timeout", &R::timeout),
            records::field("lazy", &R::lazy),
            records::field("expectedStatus", "expected-status", &R::expectedStatus));
    }
    [[nodiscard]] static ProviderHealthCheck fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ProviderHealthCheck&, const ProviderHealthCheck&) = default;
};

// Applied by the core to every proxy the provider delivers.
struct ProviderOverride {
    std::optional<std::string> additionalPrefix;
    std::optional<std::string> additionalSuffix;
    std::optional<bool> udp;
    std::optional<bool> skipCertVerify;
    std::optional<IpVersion> ipVersion;

    static constexpr auto fields()
    {
        using R = ProviderOverride;
        return records::fields(
            "ProviderOverride",
            records::field("additionalPrefix", "additional-prefix", &R::additionalPrefix),
            records::field("additionalSuffix", "additional-suffix", &R::additionalSuffix),
            records::field("udp", &R::udp),
            records::field("skipCertVerify", "skip-cert-verify", &R::skipCertVerify),
            records::field("ipVersion", "ip-version", &R::ipVersion));
    }
    [[nodiscard]] static ProviderOverride fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ProviderOverride&, const ProviderOverride&) = default;
};

enum class ProviderFilter { Filter, ExcludeFilter };

// What the user sets for one proxy provider of a profile.
struct ProxyProviderOptions {
    ProviderHealthCheck healthCheck;
    // Patterns separated by a backtick.
    std::optional<std::string> filter;
    std::optional<std::string> excludeFilter;
    ProviderOverride override;
    // The members editor's own layout; never reaches the core.
    std::optional<std::vector<std::string>> memberLayout;

    static constexpr auto fields()
    {
        using R = ProxyProviderOptions;
        return records::fields("ProxyProviderOptions",
                               records::field("healthCheck", "health-check", &R::healthCheck),
                               records::field("filter", &R::filter),
                               records::field("excludeFilter", "exclude-filter", &R::excludeFilter),
                               records::field("override", &R::override),
                               records::field("memberLayout", &R::memberLayout));
    }
    // Throws records::JsonTypeError for a value of the wrong type and records::ArgumentError
    // for an unknown "ip-version".
    [[nodiscard]] static ProxyProviderOptions fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ProxyProviderOptions&, const ProxyProviderOptions&) = default;

    // The provider keys for the core: only what is set; empty when nothing is.
    [[nodiscard]] records::Json toCoreMap() const;
};

// A copy with one filter set to patterns joined by a backtick, or absent for no pattern.
[[nodiscard]] ProxyProviderOptions withFilterPatterns(const ProxyProviderOptions& options,
                                                      ProviderFilter which,
                                                      const std::vector<std::string>& patterns);

} // namespace models
