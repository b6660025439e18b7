#include "app/xboard/models/bootstrap_payload.h"

#include "app/xboard/models/bootstrap_format_error.h"
#include "app/xboard/models/trim_base_url.h"

#include <QString>

namespace xbpanel {
namespace {

std::vector<BootstrapEndpoint> endpointsOf(const records::Json& object, const char* key)
{
    std::vector<BootstrapEndpoint> endpoints;
    const auto list = object.find(key);
    if (list == object.end() || !list->is_array())
        return endpoints;
    for (const records::Json& element : *list)
        endpoints.push_back(BootstrapEndpoint::fromDynamic(element));
    return endpoints;
}

std::vector<BootstrapEndpoint> sanitizedEndpoints(const std::vector<BootstrapEndpoint>& endpoints)
{
    std::vector<BootstrapEndpoint> kept;
    for (const BootstrapEndpoint& endpoint : endpoints) {
        std::string url = trimBaseUrl(endpoint.url);
        if (!url.empty())
            kept.push_back(endpoint.withUrl(std::move(url)));
    }
    return kept;
}

std::vector<std::string> urlsOf(const std::vector<BootstrapEndpoint>& endpoints)
{
    std::vector<std::string> urls;
    for (const BootstrapEndpoint& endpoint : endpoints)
        if (!endpoint.url.empty())
            urls.push_back(endpoint.url);
    return urls;
}

records::Json endpointsJson(const std::vector<BootstrapEndpoint>& endpoints)
{
    records::Json list = records::Json::array();
    for (const BootstrapEndpoint& endpoint : endpoints)
        list.push_back({{"url", endpoint.url}, {"region", records::toWire(endpoint.region)}});
    return list;
}

template <typename T, typename Text>
std::string listText(const std::vector<T>& items, Text text)
{
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? ", " : "") + text(items[i]);
    return out + "]";
}

} // namespace

BootstrapPayload BootstrapPayload::fromJson(const records::Json& object)
{
    BootstrapPayload payload;
    payload.apiEndpoints = endpointsOf(object, "api_endpoints");
    payload.subscriptionEndpoints = endpointsOf(object, "subscription_endpoints");
    const auto next = object.find("next_bootstrap_urls");
    if (next == object.end() || next->is_null())
        return payload;
    if (!next->is_array())
        throw BootstrapFormatError("\"next_bootstrap_urls\" must be a list of texts");
    for (const records::Json& url : *next) {
        if (!url.is_string())
            throw BootstrapFormatError("\"next_bootstrap_urls\" must be a list of texts");
        payload.nextBootstrapUrls.push_back(url.get<std::string>());
    }
    return payload;
}

records::Json BootstrapPayload::toJson() const
{
    return {{"api_endpoints", endpointsJson(apiEndpoints)},
            {"subscription_endpoints", endpointsJson(subscriptionEndpoints)},
            {"next_bootstrap_urls", nextBootstrapUrls}};
}

BootstrapPayload BootstrapPayload::sanitized() const
{
    BootstrapPayload clean{
        sanitizedEndpoints(apiEndpoints), sanitizedEndpoints(subscriptionEndpoints), {}};
    for (const std::string& url : nextBootstrapUrls) {
        const QString trimmed = QString::fromStdString(url).trimmed();
        if (!trimmed.isEmpty())
            clean.nextBootstrapUrls.push_back(trimmed.toStdString());
    }
    return clean;
}

bool BootstrapPayload::isUsable() const
{
    return !apiUrls().empty() && !subscriptionUrls().empty();
}

std::vector<std::string> BootstrapPayload::apiUrls() const
{
    return urlsOf(apiEndpoints);
}

std::vector<std::string> BootstrapPayload::subscriptionUrls() const
{
    return urlsOf(subscriptionEndpoints);
}

std::string BootstrapPayload::toString() const
{
    const auto endpoint = [](const BootstrapEndpoint& e) { return e.toString(); };
    return "BootstrapPayload(apiEndpoints: " + listText(apiEndpoints, endpoint) +
           ", subscriptionEndpoints: " + listText(subscriptionEndpoints, endpoint) +
           ", nextBootstrapUrls: " +
           listText(nextBootstrapUrls, [](const std::string& u) { return u; }) + ")";
}

} // namespace xbpanel
