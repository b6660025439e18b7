#pragma once

#include "app/models/record/wire_enum.h"

namespace models {

// Which IP families a proxy dials, as the core spells it.
enum class IpVersion { Dual, Ipv4, Ipv6, Ipv4Prefer, Ipv6Prefer };

constexpr auto wireTable(IpVersion)
{
    using enum IpVersion;
    return records::wires<IpVersion>({{Dual, "dual"},
                                      {Ipv4, "ipv4"},
                                      {Ipv6, "ipv6"},
                                      {Ipv4Prefer, "ipv4-prefer"},
                                      {Ipv6Prefer, "ipv6-prefer"}});
}

} // namespace models
