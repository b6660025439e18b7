/*
 * Answers questions about a custom proxy straight from its JSON definition, so nothing derived is
 * stored that could fall out of step with it. Plain texts are read through textAt, nested values
 * through a key path. The setters leave the proxy they are called on alone and return a copy with
 * a new definition.
 */
#include "app/models/quelt_config/custom_proxy.h"

#include <charconv>

namespace models {
namespace {

std::optional<std::string> textAt(const records::Json& definition, std::string_view key)
{
    const auto it = definition.find(key);
    return it == definition.end() ? std::nullopt : scalarText(*it);
}

} // namespace

CustomProxy CustomProxy::create(const records::Json& definition, std::int64_t id)
{
    CustomProxy proxy;
    proxy.id = id;
    // Anything but an object, such as null or an array, becomes an empty object, which keeps the
    // lookups by key valid.
    proxy.definition.value = definition.is_object() ? definition : records::Json::object();
    return proxy;
}

std::string CustomProxy::name() const
{
    return textAt(map(), "name").value_or(std::string());
}

std::string CustomProxy::type() const
{
    return textAt(map(), "type").value_or(std::string());
}

std::optional<std::string> CustomProxy::server() const
{
    return textAt(map(), "server");
}

std::optional<std::int64_t> CustomProxy::port() const
{
    const auto it = map().find("port");
    if (it == map().end())
        return std::nullopt;
    if (it->is_number_integer())
        return it->get<std::int64_t>();
    const auto text = scalarText(*it);
    if (!text)
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The number must fill the whole text: "443" gives 443, while "443a" stops before its end and
    // an empty text fails to parse, so both give no port.
    if (error != std::errc() || end != text->data() + text->size())
        return std::nullopt;
    return value;
}

const records::Json* CustomProxy::valueAt(KeyPath path) const
{
    return valueAtPath(map(), path);
}

const records::Json* CustomProxy::fieldValue(ProxyField field) const
{
    return valueAt(pathOf(field));
}

CustomProxy CustomProxy::withValueAt(KeyPath path, const records::Json& value) const
{
    CustomProxy copy = *this;
    copy.definition.value = withValueAtPath(map(), path, value);
    return copy;
}

CustomProxy CustomProxy::withValue(std::string_view key, const records::Json& value) const
{
    // A single key is a path of one step, so both setters write through withValueAt.
    const std::string_view path[] = {key};
    return withValueAt(path, value);
}

records::OrderedSet<ProxyField> emptyOptionsFromNames(const std::vector<std::string>& names)
{
    records::OrderedSet<ProxyField> fields;
    for (const auto& name : names) {
        if (const auto field = records::tryFromWire<ProxyField>(name))
            fields.insert(*field);
    }
    return fields;
}

} // namespace models
