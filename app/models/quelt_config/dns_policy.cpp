#include "app/models/quelt_config/dns_policy.h"

#include <algorithm>

namespace models {
namespace {

bool isSeparator(char c)
{
    return c == ',' || c == ' ' || c == ';';
}

} // namespace

std::vector<std::string> policyServers(std::string_view value)
{
    std::vector<std::string> servers;
    std::size_t i = 0;
    while (i < value.size()) {
        while (i < value.size() && isSeparator(value[i]))
            ++i;
        const std::size_t start = i;
        while (i < value.size() && !isSeparator(value[i]))
            ++i;
        if (i > start)
            servers.emplace_back(value.substr(start, i - start));
    }
    return servers;
}

records::Json splitPolicyValues(const DnsPolicy& policy)
{
    records::Json result = records::Json::object();
    auto& object = result.get_ref<records::Json::object_t&>();
    object.reserve(policy.size());
    for (const auto& [key, value] : policy) {
        std::vector<std::string> servers = policyServers(value);
        if (servers.size() >= 2)
            object.emplace_back(key, std::move(servers));
        else
            object.emplace_back(key, value);
    }
    return result;
}

records::Json mergeDnsOverrides(const records::Json& raw, const records::Json& overrides)
{
    records::Json merged = raw;
    for (const auto& [key, value] : overrides.items()) {
        records::Json& current = merged[key];
        if (key == "fallback-filter" && current.is_object() && value.is_object()) {
            for (const auto& [subKey, subValue] : value.items())
                current[subKey] = subValue;
            continue;
        }
        current = value;
    }
    return merged;
}

std::string joinPolicyServers(const std::string& existing, const std::string& added)
{
    std::vector<std::string> servers = policyServers(existing);
    for (std::string& server : policyServers(added)) {
        if (std::find(servers.begin(), servers.end(), server) == servers.end())
            servers.push_back(std::move(server));
    }
    std::string text;
    for (const std::string& server : servers) {
        if (!text.empty())
            text += ", ";
        text += server;
    }
    return text;
}

std::string joinedKeysWarning(std::string_view policyName, const std::vector<std::string>& keys)
{
    std::string message = "Renamed rule sets made ";
    message += policyName;
    message += " keys equal; their servers were joined under ";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            message += ", ";
        message += keys[i];
    }
    return message;
}

} // namespace models
