#pragma once

#include "app/models/record/wire_enum.h"

namespace models {

enum class DnsMode { Normal, FakeIp, RedirHost, Hosts };

constexpr auto wireTable(DnsMode)
{
    using enum DnsMode;
    return records::wires<DnsMode>(
        {{Normal, "normal"}, {FakeIp, "fake-ip"}, {RedirHost, "redir-host"}, {Hosts, "hosts"}});
}

} // namespace models
