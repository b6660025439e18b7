#pragma once

#include "app/models/quelt_config/override_key.h"

namespace models {

// The general values that the settings overlay can force over a profile's own.
enum class GeneralOverrideKey { TestUrl, UnifiedDelay, TcpConcurrent, Ipv6, GeodataLoader };

constexpr auto wireTable(GeneralOverrideKey)
{
    using enum GeneralOverrideKey;
    return records::wires<GeneralOverrideKey>({{TestUrl, "test-url"},
                                               {UnifiedDelay, "unified-delay"},
                                               {TcpConcurrent, "tcp-concurrent"},
                                               {Ipv6, "ipv6"},
                                               {GeodataLoader, "geodata-loader"}});
}

constexpr auto overrideKeyNames(GeneralOverrideKey)
{
    return OverrideKeyNames<GeneralOverrideKey, 5>{
        "GeneralOverrideKey",
        {"testUrl", "unifiedDelay", "tcpConcurrent", "ipv6", "geodataLoader"}};
}

} // namespace models
