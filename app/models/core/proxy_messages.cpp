#include "app/models/common/required_field.h"
#include "app/models/core/delay.h"
#include "app/models/core/external_provider.h"
#include "app/models/core/proxies_data.h"
#include "app/models/core/proxy.h"

namespace models {
namespace {

// The core writes a provider's usage with capitalised keys.
SubscriptionInfo coreSubscriptionInfo(const records::Json& json)
{
    try {
        return *SubscriptionInfo::fromCoreJson(json);
    } catch (const records::JsonTypeError& error) {
        throw error.underKey("subscription-info");
    }
}

} // namespace

Proxy Proxy::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    Proxy proxy;
    proxy.name = readRequired<std::string>(in, "name");
    proxy.type = readRequired<std::string>(in, "type");
    in.read("now", proxy.now);
    in.read("provider-name", proxy.providerName);
    return proxy;
}

Delay Delay::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    Delay delay;
    delay.name = readRequired<std::string>(in, "name");
    delay.url = readRequired<std::string>(in, "url");
    in.read("value", delay.value);
    return delay;
}

ProxiesData ProxiesData::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    ProxiesData data;
    data.proxies =
        readRequired<records::OrderedMap<std::string, records::JsonValue>>(in, "proxies");
    data.all = readRequired<std::vector<std::string>>(in, "all");
    return data;
}

ExternalProvider ExternalProvider::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    ExternalProvider provider;
    provider.name = readRequired<std::string>(in, "name");
    provider.type = readRequired<std::string>(in, "type");
    in.read("path", provider.path);
    provider.count = readRequired<std::int64_t>(in, "count");
    if (const records::Json* info = in.find("subscription-info"))
        provider.subscriptionInfo = coreSubscriptionInfo(*info);
    provider.vehicleType = readRequired<std::string>(in, "vehicle-type");
    provider.updateAt = readRequired<DateTime>(in, "update-at");
    return provider;
}

} // namespace models
