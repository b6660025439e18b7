#pragma once

#include "app/models/quelt_config/override_key.h"

namespace models {

enum class NtpOverrideKey { Enable, Server, Port, Interval, DialerProxy, WriteToSystem };

constexpr auto wireTable(NtpOverrideKey)
{
    using enum NtpOverrideKey;
    return records::wires<NtpOverrideKey>({{Enable, "enable"},
                                           {Server, "server"},
                                           {Port, "port"},
                                           {Interval, "interval"},
                                           {DialerProxy, "dialer-proxy"},
                                           {WriteToSystem, "write-to-system"}});
}

constexpr auto overrideKeyNames(NtpOverrideKey)
{
    return OverrideKeyNames<NtpOverrideKey, 6>{
        "NtpOverrideKey", {"enable", "server", "port", "interval", "dialerProxy", "writeToSystem"}};
}

} // namespace models
