#pragma once

#include "app/models/record/wire_enum.h"

// The enumerations of the core settings overlay, with the texts the core configuration uses.
namespace models {

enum class Mode { Rule, Global, Direct };

constexpr auto wireTable(Mode)
{
    using enum Mode;
    return records::wires<Mode>({{Rule, "rule"}, {Global, "global"}, {Direct, "direct"}});
}

// An unknown text reads as off: the core's stricter modes are not offered.
enum class FindProcessMode { Always, Off };

constexpr auto wireTable(FindProcessMode)
{
    using enum FindProcessMode;
    return records::wires<FindProcessMode>({{Always, "always"}, {Off, "off"}}, Off);
}

// What a profile build writes as "interface-name": the empty text, the profile's own value, or
// the overlay's interfaceName.
enum class InterfaceNameMode { Clear, Follow, Custom };

constexpr auto wireTable(InterfaceNameMode)
{
    using enum InterfaceNameMode;
    return records::wires<InterfaceNameMode>(
        {{Clear, "clear"}, {Follow, "follow"}, {Custom, "custom"}}, Clear);
}

enum class GeodataLoader { Standard, Memconservative };

constexpr auto wireTable(GeodataLoader)
{
    using enum GeodataLoader;
    return records::wires<GeodataLoader>(
        {{Standard, "standard"}, {Memconservative, "memconservative"}});
}

// The local controller: closed, or listening on the loopback address it is written as.
enum class ExternalControllerStatus { Close, Open };

constexpr auto wireTable(ExternalControllerStatus)
{
    using enum ExternalControllerStatus;
    return records::wires<ExternalControllerStatus>({{Close, ""}, {Open, "127.0.0.1:9090"}});
}

// The geodata files the core downloads; "geo-ip" and "geo-site" are older spellings.
enum class GeoResource { Mmdb, Asn, Geoip, Geosite };

constexpr auto wireTable(GeoResource)
{
    using enum GeoResource;
    return records::wires<GeoResource>({{Mmdb, "mmdb"},
                                        {Asn, "asn"},
                                        {Geoip, "geoip"},
                                        {Geosite, "geosite"},
                                        {Geoip, "geo-ip"},
                                        {Geosite, "geo-site"}});
}

enum class TunStack { Gvisor, System, Mixed, Mips };

constexpr auto wireTable(TunStack)
{
    using enum TunStack;
    return records::wires<TunStack>(
        {{Gvisor, "gvisor"}, {System, "system"}, {Mixed, "mixed"}, {Mips, "mips"}});
}

} // namespace models
