#include "app/models/core/ip_info.h"

#include "app/models/record/json_parse.h"

#include <unordered_map>

namespace models {
namespace {

constexpr std::int64_t kOutboundIpTimeout = 6000;

using Parsed = records::Result<IpInfo>;

Parsed invalidJson()
{
    return Parsed::failure(codes::kIpInfoFormat, "invalid json");
}

const std::string* textAt(const records::Json& json, const char* key)
{
    if (!json.is_object())
        return nullptr;
    const auto found = json.find(key);
    if (found == json.end() || !found->is_string())
        return nullptr;
    return found->get_ptr<const std::string*>();
}

Parsed ipAndCountry(const records::Json& json, const char* countryKey)
{
    const std::string* ip = textAt(json, "ip");
    const std::string* country = textAt(json, countryKey);
    if (!ip || !country)
        return invalidJson();
    return IpInfo{*ip, *country};
}

IpInfoParser jsonParser(Parsed (*parse)(const records::Json&))
{
    return [parse](const std::string& reply) -> Parsed {
        records::Json json;
        try {
            json = records::parseJson(reply);
        } catch (const records::Json::exception&) {
            return invalidJson();
        }
        return parse(json);
    };
}

} // namespace

Parsed ipInfoFromCcJson(const records::Json& json)
{
    return ipAndCountry(json, "cc");
}

Parsed ipInfoFromCountryJson(const records::Json& json)
{
    return ipAndCountry(json, "country");
}

Parsed ipInfoFromCountryCodeJson(const records::Json& json)
{
    return ipAndCountry(json, "country_code");
}

Parsed ipInfoFromLocationJson(const records::Json& json)
{
    const std::string* ip = textAt(json, "ip");
    const auto location = json.is_object() ? json.find("location") : json.end();
    if (!ip || location == json.end() || !location->is_object())
        return invalidJson();
    const std::string* country = textAt(*location, "country_code");
    if (!country)
        return invalidJson();
    return IpInfo{*ip, *country};
}

Parsed ipInfoFromTrace(std::string_view text)
{
    std::unordered_map<std::string, std::string> values;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (const auto equals = line.find('='); equals != std::string_view::npos && equals > 0)
            values[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
        // "\r\n" is one line end.
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    const auto ip = values.find("ip");
    const auto loc = values.find("loc");
    if (ip == values.end() || loc == values.end())
        return Parsed::failure(codes::kIpInfoFormat, "invalid trace");
    return IpInfo{ip->second, loc->second};
}

const std::vector<std::pair<std::string, IpInfoParser>>& ipInfoSources()
{
    static const std::vector<std::pair<std::string, IpInfoParser>> sources{
        {"https://1.1.1.1/cdn-cgi/trace",
         [](const std::string& reply) { return ipInfoFromTrace(reply); }},
        {"https://api.ip.sb/geoip", jsonParser(&ipInfoFromCountryCodeJson)},
        {"https://ipinfo.io/json", jsonParser(&ipInfoFromCountryJson)},
        {"https://ipwho.is/", jsonParser(&ipInfoFromCountryCodeJson)},
        {"https://get.geojs.io/v1/ip/geo.json", jsonParser(&ipInfoFromCountryCodeJson)},
        {"https://api.country.is/", jsonParser(&ipInfoFromCountryJson)},
        {"https://api.ipquery.io/?format=json", jsonParser(&ipInfoFromLocationJson)},
        {"https://api.myip.com/json", jsonParser(&ipInfoFromCcJson)},
    };
    return sources;
}

OutboundIpParams outboundIpParams(std::string proxyName)
{
    OutboundIpParams params{std::move(proxyName), {}, kOutboundIpTimeout};
    for (const auto& [url, parser] : ipInfoSources())
        params.urls.push_back(url);
    return params;
}

std::optional<IpInfo> toIpInfo(const OutboundIpResult& result)
{
    if (result.error || result.body.empty())
        return std::nullopt;
    for (const auto& [url, parse] : ipInfoSources()) {
        if (url != result.url)
            continue;
        records::Result<IpInfo> parsed = parse(result.body);
        if (!parsed)
            return std::nullopt;
        return std::move(parsed).value();
    }
    return std::nullopt;
}

} // namespace models
