#pragma once

#include <string_view>
#include <vector>

namespace plugins {

// A kind of link the machine has to a network; none when it has no link at all.
enum class ConnectivityResult { Bluetooth, Wifi, Ethernet, Mobile, None, Vpn, Other, Satellite };

using ConnectivityResults = std::vector<ConnectivityResult>;

// "bluetooth", "wifi", … as log lines name them.
[[nodiscard]] std::string_view connectivityName(ConnectivityResult result);

} // namespace plugins
