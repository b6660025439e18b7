#pragma once

#include "app/plugins/channel/method_channel.h"
#include "app/plugins/wifi_ssid/wifi_ssid_permission.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace plugins {

class ChannelRegistry;

inline constexpr const char* kWifiSsidChannel = "wifi_ssid";

// The application's side of the Wi-Fi SSID plugin over the "wifi_ssid" channel.
class WifiSsidManager final {
public:
    explicit WifiSsidManager(ChannelRegistry& registry);

    // The current Wi-Fi network's name, or none when no name is available.
    [[nodiscard]] QCoro::Task<std::optional<QString>> getSsid() const;
    // Both fail with PlatformException "INVALID_PERMISSION_STATE" on an answer outside
    // 0, 1, 2 and null.
    [[nodiscard]] QCoro::Task<WifiSsidPermission> checkPermission() const;
    [[nodiscard]] QCoro::Task<WifiSsidPermission> requestPermission() const;

private:
    [[nodiscard]] QCoro::Task<WifiSsidPermission> permission(QString method) const;

    MethodChannel m_channel;
};

} // namespace plugins
