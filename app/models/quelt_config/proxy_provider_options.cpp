#include "app/models/quelt_config/proxy_provider_options.h"

#include "app/models/quelt_config/default_test_url.h"

namespace models {
namespace {

std::optional<std::string> unlessEmpty(const std::optional<std::string>& text)
{
    return text && text->empty() ? std::nullopt : text;
}

template <typename T>
void addIfSet(records::Json& map, std::string_view key, const std::optional<T>& value)
{
    if (value)
        map[std::string(key)] = records::encodeJson(*value);
}

records::Json healthCheckMap(const ProviderHealthCheck& check)
{
    const auto url = unlessEmpty(check.url);
    const auto expectedStatus = unlessEmpty(check.expectedStatus);
    if (!url && !check.interval && !check.timeout && !check.lazy && !expectedStatus)
        return nullptr;
    records::Json map = records::Json::object();
    map["enable"] = true;
    map["url"] = url ? *url : std::string(kDefaultTestUrl);
    addIfSet(map, "interval", check.interval);
    addIfSet(map, "timeout", check.timeout);
    addIfSet(map, "lazy", check.lazy);
    addIfSet(map, "expected-status", expectedStatus);
    return map;
}

records::Json overrideMap(const ProviderOverride& values)
{
    records::Json map = records::Json::object();
    addIfSet(map, "additional-prefix", unlessEmpty(values.additionalPrefix));
    addIfSet(map, "additional-suffix", unlessEmpty(values.additionalSuffix));
    addIfSet(map, "udp", values.udp);
    addIfSet(map, "skip-cert-verify", values.skipCertVerify);
    addIfSet(map, "ip-version", values.ipVersion);
    return map;
}

} // namespace

records::Json ProxyProviderOptions::toCoreMap() const
{
    records::Json map = records::Json::object();
    if (records::Json check = healthCheckMap(healthCheck); !check.is_null())
        map["health-check"] = std::move(check);
    addIfSet(map, "filter", filter);
    addIfSet(map, "exclude-filter", excludeFilter);
    if (records::Json values = overrideMap(override); !values.empty())
        map["override"] = std::move(values);
    return map;
}

ProxyProviderOptions withFilterPatterns(const ProxyProviderOptions& options, ProviderFilter which,
                                        const std::vector<std::string>& patterns)
{
    std::optional<std::string> value;
    if (!patterns.empty()) {
        value.emplace();
        for (std::size_t i = 0; i < patterns.size(); ++i)
            *value += (i > 0 ? "`" : "") + patterns[i];
    }
    ProxyProviderOptions copy = options;
    (which == ProviderFilter::Filter ? copy.filter : copy.excludeFilter) = std::move(value);
    return copy;
}

} // namespace models
