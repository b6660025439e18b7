/*
 * Defines the display choices of the proxies page, each enum followed by the wireTable overload
 * that gives its members their stored texts; the argument's type selects the table.
 */
#pragma once

#include "app/models/record/wire_enum.h"

// How the proxies page shows groups and proxies.
namespace models {

enum class ProxiesType { Tab, List };

constexpr auto wireTable(ProxiesType)
{
    using enum ProxiesType;
    return records::wires<ProxiesType>({{Tab, "tab"}, {List, "list"}});
}

enum class ProxiesSortType { None, Delay, Name };

constexpr auto wireTable(ProxiesSortType)
{
    using enum ProxiesSortType;
    return records::wires<ProxiesSortType>({{None, "none"}, {Delay, "delay"}, {Name, "name"}});
}

// Loose and Standard also occur in ProxyCardType. The scoped enums keep the two apart, and so does
// the third text: tight here, compact there.
enum class ProxiesLayout { Loose, Standard, Tight };

constexpr auto wireTable(ProxiesLayout)
{
    using enum ProxiesLayout;
    return records::wires<ProxiesLayout>(
        {{Loose, "loose"}, {Standard, "standard"}, {Tight, "tight"}});
}

enum class ProxiesIconStyle { Filled, Plain, Hidden };

constexpr auto wireTable(ProxiesIconStyle)
{
    using enum ProxiesIconStyle;
    return records::wires<ProxiesIconStyle>(
        {{Filled, "filled"}, {Plain, "plain"}, {Hidden, "hidden"}});
}

enum class ProxyCardType { Loose, Standard, Compact };

constexpr auto wireTable(ProxyCardType)
{
    using enum ProxyCardType;
    return records::wires<ProxyCardType>(
        {{Loose, "loose"}, {Standard, "standard"}, {Compact, "compact"}});
}

} // namespace models
