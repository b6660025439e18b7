#include "app/models/quelt_config/override_extraction.h"

#include "app/models/common/ascii_case.h"
#include "app/models/record/yaml_reader.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>

namespace models {
namespace {

// The first document of the text, or none for a text without a value.
std::optional<records::Json> singleDocument(std::string_view yaml)
{
    records::Json document = records::readYaml(yaml);
    if (YAML::LoadAll(std::string(yaml)).size() > 1)
        throw records::YamlError("expected a single document", 1, 1);
    if (document.is_null())
        return std::nullopt;
    return document;
}

std::string_view prefixOf(std::string_view wireName)
{
    const std::size_t dot = wireName.find('.');
    return dot == std::string_view::npos ? std::string_view() : wireName.substr(0, dot);
}

std::string entryText(const records::Json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

class Extraction {
public:
    Extraction(records::Json& current, std::string_view label,
               std::span<const std::string_view> wireNames)
        : m_current(current), m_label(label), m_wireNames(wireNames)
    {
        for (const std::string_view wireName : wireNames) {
            const std::string prefix(prefixOf(wireName));
            if (prefix.empty() || m_prefixMaps.contains(prefix))
                continue;
            const auto it = current.find(prefix);
            m_prefixMaps[prefix] =
                it != current.end() && it->is_object() ? *it : records::Json::object();
        }
    }

    void walk(const records::Json& document, const FieldNormalizer& normalizeField)
    {
        for (const auto& [name, value] : document.items()) {
            if (!m_prefixMaps.contains(name)) {
                take(name, value);
                continue;
            }
            if (!value.is_object())
                throw OverrideFormatError(name + " must be a map");
            for (const auto& [subKey, entry] : value.items()) {
                const auto normalized = normalizeField ? normalizeField(subKey) : std::nullopt;
                take(name + "." + normalized.value_or(subKey), entry);
            }
        }
    }

    std::vector<std::size_t> finish()
    {
        for (auto& [prefix, map] : m_prefixMaps.items())
            m_current[prefix] = std::move(map);
        return std::move(m_found);
    }

private:
    void take(const std::string& name, const records::Json& value)
    {
        const auto it = std::ranges::find(m_wireNames, name);
        if (it == m_wireNames.end())
            throw OverrideFormatError("Unknown " + std::string(m_label) + " key: " + name);
        const auto position = static_cast<std::size_t>(it - m_wireNames.begin());
        if (std::ranges::find(m_found, position) == m_found.end())
            m_found.push_back(position);
        const std::string_view prefix = prefixOf(*it);
        if (prefix.empty())
            m_current[name] = value;
        else
            m_prefixMaps[std::string(prefix)][std::string(it->substr(prefix.size() + 1))] = value;
    }

    records::Json& m_current;
    std::string_view m_label;
    std::span<const std::string_view> m_wireNames;
    // Copies of the nested maps the dotted keys write into, put back when the walk ends.
    records::Json m_prefixMaps = records::Json::object();
    std::vector<std::size_t> m_found;
};

std::optional<std::string> upperCased(const std::string& subKey)
{
    return upperAscii(subKey);
}

} // namespace

std::optional<std::vector<std::size_t>>
extractOverrideKeyPositions(records::Json& current, std::string_view label,
                            std::span<const std::string_view> wireNames, std::string_view yaml,
                            const FieldNormalizer& normalizeField)
{
    const auto document = singleDocument(yaml);
    if (!document)
        return std::nullopt;
    if (!document->is_object())
        throw OverrideFormatError("The override must be a map of " + std::string(label) + " keys");
    Extraction extraction(current, label, wireNames);
    extraction.walk(*document, normalizeField);
    return extraction.finish();
}

records::Json joinPolicyValues(const records::Json& value)
{
    if (!value.is_object())
        return value;
    records::Json joined = records::Json::object();
    for (const auto& [key, entry] : value.items()) {
        if (!entry.is_array()) {
            joined[key] = entryText(entry);
            continue;
        }
        std::string text;
        for (std::size_t i = 0; i < entry.size(); ++i)
            text += (i > 0 ? ", " : "") + entryText(entry[i]);
        joined[key] = text;
    }
    return joined;
}

std::pair<Dns, OverrideKeySet<DnsOverrideKey>> extractDnsOverride(const Dns& dns,
                                                                  std::string_view yaml)
{
    records::Json current = dns.toCoreJson();
    auto keys = extractOverrideKeys<DnsOverrideKey>(current, "DNS", yaml);
    if (!keys)
        return {dns, {}};
    for (const char* policy : {"nameserver-policy", "proxy-server-nameserver-policy"}) {
        if (current.contains(policy))
            current[policy] = joinPolicyValues(current[policy]);
    }
    return {Dns::fromJson(current), std::move(*keys)};
}

std::pair<OverrideKeySet<NtpOverrideKey>, Ntp> extractNtpOverride(const Ntp& ntp,
                                                                  std::string_view yaml)
{
    records::Json current = ntp.toJson();
    auto keys = extractOverrideKeys<NtpOverrideKey>(current, "NTP", yaml);
    if (!keys)
        return {{}, ntp};
    return {std::move(*keys), Ntp::fromJson(current)};
}

std::pair<OverrideKeySet<SnifferOverrideKey>, Sniffer>
extractSnifferOverride(const Sniffer& sniffer, std::string_view yaml)
{
    records::Json current = sniffer.toCoreJson();
    auto keys = extractOverrideKeys<SnifferOverrideKey>(current, "sniffer", yaml, upperCased);
    if (!keys)
        return {{}, sniffer};
    return {std::move(*keys), Sniffer::fromJson(current)};
}

} // namespace models
