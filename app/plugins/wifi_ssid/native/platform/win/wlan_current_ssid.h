#pragma once

#include <optional>
#include <string>

namespace plugins::win {

// What the WLAN service tells about the connected network: the name's bytes, none when no
// interface is connected, and whether the system refused to tell (location access is off).
struct WlanSsidReading {
    bool accessDenied = false;
    std::optional<std::string> ssid;
};

[[nodiscard]] WlanSsidReading readCurrentWlanSsid();

} // namespace plugins::win
