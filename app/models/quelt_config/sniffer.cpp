#include "app/models/quelt_config/sniffer.h"

#include "app/models/common/ascii_case.h"
#include "app/models/record/json_reader.h"

#include <algorithm>
#include <cctype>

namespace models {
namespace {

// The text form of a scalar as YAML or JSON gave it: 443 and "443" both give "443".
std::string sniffScalarText(const records::Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_float())
        return records::numberText(value.get<double>());
    return value.dump();
}

bool isNonEmptyMap(const records::Json& json, std::string_view key)
{
    const auto it = json.find(key);
    return it != json.end() && it->is_object() && !it->empty();
}

} // namespace

SnifferConfig SnifferConfig::fromJson(const records::Json& json)
{
    SnifferConfig config;
    if (json.is_null())
        return config;
    const records::JsonReader in(json);
    if (const records::Json* ports = in.find("ports")) {
        if (!ports->is_array())
            throw records::wrongKind("a list", *ports).underKey("ports");
        for (const auto& port : *ports)
            config.ports.push_back(sniffScalarText(port));
    }
    in.read("override-destination", config.overrideDest);
    return config;
}

records::Json SnifferConfig::toJson() const
{
    records::JsonWriter out;
    out.add("ports", ports);
    if (overrideDest)
        out.add("override-destination", *overrideDest);
    return out.take();
}

records::Json Sniffer::toCoreJson() const
{
    records::Json json = toJson();
    records::Json protocols = records::Json::object();
    for (const SnifferOverrideKey key : allOverrideKeys<SnifferOverrideKey>()) {
        if (records::toWire(key).find('.') == std::string_view::npos)
            continue;
        protocols[std::string(subKey(key))] = sniffConfig(key).toJson();
    }
    json["sniff"] = std::move(protocols);
    return json;
}

records::Json Sniffer::toCoreMap(const OverrideKeySet<SnifferOverrideKey>& keys) const
{
    return selectOverrides(keys, toCoreJson());
}

SnifferConfig Sniffer::sniffConfig(SnifferOverrideKey key) const
{
    const SnifferConfig* config = sniff.find(std::string(subKey(key)));
    return config ? *config : SnifferConfig{};
}

Sniffer Sniffer::withSniffConfig(SnifferOverrideKey key, SnifferConfig config) const
{
    Sniffer copy = *this;
    copy.sniff.set(std::string(subKey(key)), std::move(config));
    return copy;
}

records::Json sniffMapOf(const records::Json& raw)
{
    if (isNonEmptyMap(raw, "sniff"))
        return raw["sniff"];
    records::Json protocols = records::Json::object();
    const auto sniffing = raw.find("sniffing");
    if (sniffing == raw.end() || !sniffing->is_array())
        return protocols;
    const auto whitelist = raw.find("port-whitelist");
    const bool hasPorts = whitelist != raw.end() && whitelist->is_array();
    for (const auto& protocol : *sniffing) {
        records::Json entry = records::Json::object();
        if (hasPorts)
            entry["ports"] = *whitelist;
        protocols[upperAscii(sniffScalarText(protocol))] = std::move(entry);
    }
    return protocols;
}

records::Json mergeSnifferOverrides(const records::Json& raw, const records::Json& overrides)
{
    records::Json merged = raw;
    for (const auto& [key, value] : overrides.items()) {
        if (key != "sniff" || !value.is_object()) {
            merged[key] = value;
            continue;
        }
        std::vector<std::string> overridden;
        for (const auto& [protocol, config] : value.items())
            overridden.push_back(upperAscii(protocol));
        const records::Json rawProtocols = sniffMapOf(raw);
        records::Json protocols = records::Json::object();
        for (const auto& [protocol, config] : rawProtocols.items()) {
            if (std::find(overridden.begin(), overridden.end(), upperAscii(protocol)) ==
                overridden.end())
                protocols[protocol] = config;
        }
        for (const auto& [protocol, config] : value.items())
            protocols[protocol] = config;
        merged[key] = std::move(protocols);
    }
    return merged;
}

records::Json withCurrentSniffKeys(const records::Json& raw)
{
    if (!raw.is_object() || (!raw.contains("sniffing") && !raw.contains("port-whitelist")))
        return raw;
    records::Json current = records::Json::object();
    for (const auto& [key, value] : raw.items()) {
        if (key == "sniffing" || key == "port-whitelist")
            continue;
        current[key] = value;
    }
    if (!isNonEmptyMap(raw, "sniff")) {
        records::Json protocols = sniffMapOf(raw);
        if (!protocols.empty())
            current["sniff"] = std::move(protocols);
    }
    return current;
}

} // namespace models
