#include "app/models/quelt_config/proxy_definition.h"

#include "app/models/common/trimmed_text.h"
#include "app/models/record/text_form.h"

#include <QRegularExpression>

#include <algorithm>
#include <cassert>
#include <charconv>

namespace models {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The key under which step is found, or none.
std::optional<std::string> lookUpKey(const records::Json& map, std::string_view step)
{
    if (map.contains(step))
        return std::string(step);
    for (const auto& [key, value] : map.items()) {
        if (equalsIgnoringCase(key, step))
            return key;
    }
    return std::nullopt;
}

bool isDropped(const records::Json& value)
{
    return value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty()) ||
           (value.is_object() && value.empty());
}

records::Json without(const records::Json& definition, std::string_view key)
{
    records::Json copy = definition;
    if (copy.is_object())
        copy.erase(std::string(key));
    return copy;
}

} // namespace

const records::Json* valueAtPath(const records::Json& definition, KeyPath path)
{
    const records::Json* current = &definition;
    for (const std::string_view step : path) {
        if (!current->is_object())
            return nullptr;
        const auto key = lookUpKey(*current, step);
        if (!key)
            return nullptr;
        current = &(*current)[*key];
    }
    return current->is_null() ? nullptr : current;
}

records::Json withValueAtPath(const records::Json& definition, KeyPath path,
                              const records::Json& value)
{
    assert(!path.empty());
    records::Json copy = definition.is_object() ? definition : records::Json::object();
    const std::string key = lookUpKey(copy, path.front()).value_or(std::string(path.front()));
    records::Json stored = value;
    if (path.size() > 1) {
        const auto child = copy.find(key);
        const records::Json base =
            child != copy.end() && child->is_object() ? *child : records::Json::object();
        stored = withValueAtPath(base, path.subspan(1), value);
    }
    if (isDropped(stored))
        copy.erase(key);
    else
        copy[key] = std::move(stored);
    return copy;
}

records::Json comparableForm(const records::Json& value)
{
    if (value.is_object()) {
        records::Json map = records::Json::object();
        for (const auto& [key, entry] : value.items())
            map[key] = comparableForm(entry);
        return map;
    }
    if (value.is_array()) {
        records::Json list = records::Json::array();
        for (const auto& entry : value)
            list.push_back(comparableForm(entry));
        return list;
    }
    if (value.is_number())
        return *scalarText(value);
    return value;
}

records::Json withoutName(const records::Json& definition)
{
    return without(definition, "name");
}

records::Json withoutDialerProxy(const records::Json& definition)
{
    return without(definition, "dialer-proxy");
}

std::optional<std::string> scalarText(const records::Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    if (value.is_number_integer())
        return value.dump();
    if (value.is_number_float())
        return records::numberText(value.get<double>());
    return std::nullopt;
}

std::string canonicalText(const records::Json& value)
{
    if (value.is_object()) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (const auto& [key, entry] : value.items())
            entries.emplace_back(key, canonicalText(entry));
        std::ranges::sort(entries);
        std::string text = "{";
        for (const auto& [key, entry] : entries)
            text += records::Json(key).dump() + ":" + entry + ",";
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (const auto& entry : value)
            text += canonicalText(entry) + ",";
        return text + "]";
    }
    return value.dump();
}

std::string textForm(const records::Json& value)
{
    return scalarText(value).value_or(value.dump());
}

std::string textFormAt(const records::Json& map, std::string_view key)
{
    const auto it = map.find(key);
    return it == map.end() || it->is_null() ? std::string() : textForm(*it);
}

std::optional<std::int64_t> integerOfText(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool isUnnamed(std::string_view name)
{
    static const QRegularExpression pattern(QStringLiteral("^(-\\d+)?$"));
    return pattern.match(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
        .hasMatch();
}

std::string proxyDisplayName(const records::Json& definition)
{
    const auto textAt = [&](std::string_view key) -> std::string {
        const auto it = definition.find(key);
        if (it == definition.end())
            return {};
        return scalarText(*it).value_or(std::string());
    };
    std::string name = trimmed(textAt("name"));
    if (!isUnnamed(name))
        return name;
    const auto server = definition.find("server");
    if (server != definition.end() && !server->is_null())
        return textAt("server");
    return textAt("type");
}

} // namespace models
