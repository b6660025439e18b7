#pragma once

#include "app/models/record/wire_enum.h"

namespace models {

// How the fake-IP filter's entries are read: as domains to leave out, the only domains to
// fake, or as rule lines.
enum class FakeIpFilterMode { Blacklist, Whitelist, Rule };

constexpr auto wireTable(FakeIpFilterMode)
{
    using enum FakeIpFilterMode;
    return records::wires<FakeIpFilterMode>(
        {{Blacklist, "blacklist"}, {Whitelist, "whitelist"}, {Rule, "rule"}});
}

} // namespace models
