#include "app/plugins/connectivity/connectivity_result.h"

namespace plugins {

std::string_view connectivityName(ConnectivityResult result)
{
    switch (result) {
    case ConnectivityResult::Bluetooth:
        return "bluetooth";
    case ConnectivityResult::Wifi:
        return "wifi";
    case ConnectivityResult::Ethernet:
        return "ethernet";
    case ConnectivityResult::Mobile:
        return "mobile";
    case ConnectivityResult::None:
        return "none";
    case ConnectivityResult::Vpn:
        return "vpn";
    case ConnectivityResult::Other:
        return "other";
    case ConnectivityResult::Satellite:
        return "satellite";
    }
    return "other";
}

} // namespace plugins
