/*
 * Decodes the proxies page style, with two ways of treating names. The type, sort type and layout
 * go through the reader, whose errors reach the caller, while the icon style and card type go
 * through name tables that fall back to a default.
 */
#include "app/models/settings/proxies_style_props.h"

#include <string_view>
#include <utility>

namespace models {
namespace {

using records::Json;

template <typename E, std::size_t N>
E lookUp(const Json* value, const std::pair<std::string_view, E> (&names)[N], E fallback)
{
    // A missing value, a non-string and an unknown name all end in the fallback. Matching is
    // exact, including case.
    if (!value || !value->is_string())
        return fallback;
    for (const auto& [name, result] : names) {
        if (value->get_ref<const std::string&>() == name)
            return result;
    }
    return fallback;
}

ProxiesIconStyle readProxiesIconStyle(const Json* value)
{
    using enum ProxiesIconStyle;
    static constexpr std::pair<std::string_view, ProxiesIconStyle> kNames[] = {
        {"filled", Filled}, {"standard", Filled}, {"plain", Plain},
        {"icon", Plain},    {"hidden", Hidden},   {"none", Hidden}};
    // The fallback here and in readProxyCardType repeats the member default in ProxiesStyleProps,
    // so change both together.
    return lookUp(value, kNames, Filled);
}

ProxyCardType readProxyCardType(const Json* value)
{
    using enum ProxyCardType;
    // Several names may share a result: "shrink" and "standard" both read as Standard.
    static constexpr std::pair<std::string_view, ProxyCardType> kNames[] = {
        {"loose", Loose},     {"expand", Loose},    {"standard", Standard},
        {"shrink", Standard}, {"compact", Compact}, {"min", Compact}};
    return lookUp(value, kNames, Standard);
}

} // namespace

ProxiesStyleProps ProxiesStyleProps::fromJson(const Json& json)
{
    const records::JsonReader in(json);
    ProxiesStyleProps props;
    in.read("type", props.type);
    in.read("sortType", props.sortType);
    in.read("layout", props.layout);
    props.iconStyle = readProxiesIconStyle(in.find("iconStyle"));
    props.cardType = readProxyCardType(in.find("cardType"));
    in.read("hideTimeoutProxies", props.hideTimeoutProxies);
    return props;
}

} // namespace models
