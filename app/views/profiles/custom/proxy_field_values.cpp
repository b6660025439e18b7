#include "app/views/profiles/custom/proxy_field_values.h"

#include "app/models/quelt_config/proxy_field_rules.h"

#include <algorithm>

namespace views::profiles {

using models::CustomProxy;
using records::Json;

namespace {

std::string textOf(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    return value.dump();
}

std::string lowerCased(std::string text)
{
    for (char& c : text)
        c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return text;
}

} // namespace

std::vector<std::string> proxyFieldValues(const CustomProxy& proxy, models::KeyPath path)
{
    const Json* value = proxy.valueAt(path);
    std::vector<std::string> values;
    if (value && value->is_array()) {
        for (const Json& item : *value)
            values.push_back(textOf(item));
    } else if (value && value->is_string() && !value->get_ref<const std::string&>().empty()) {
        values.push_back(value->get<std::string>());
    }
    return values;
}

CustomProxy withFieldValues(const CustomProxy& proxy, models::KeyPath path,
                            const std::vector<std::string>& values)
{
    if (values.empty())
        return proxy.withValueAt(path, nullptr);
    return proxy.withValueAt(path, Json(values));
}

CustomProxy withMapEntries(const CustomProxy& proxy, models::ProxyField field,
                           const std::vector<common::KeyValue>& entries)
{
    const std::vector<std::string> reserved = models::reservedMapKeys(field);
    const Json* stored = proxy.fieldValue(field);
    const auto shownBefore = models::mapFieldValue(proxy, field);
    Json written = Json::object();
    if (stored && stored->is_object())
        for (const auto& [key, value] : stored->items())
            if (std::ranges::find(reserved, lowerCased(key)) != reserved.end())
                written[key] = value;
    for (const auto& [key, value] : entries) {
        const std::string* before = shownBefore.find(key);
        if (before && *before == value && stored && stored->contains(key))
            written[key] = (*stored)[key];
        else if (field == models::ProxyField::HttpHeaders)
            written[key] = Json::array({value});
        else
            written[key] = value;
    }
    return models::withFieldValue(proxy, field, written.empty() ? Json() : written);
}

} // namespace views::profiles
