#pragma once

#include "app/plugins/wifi_ssid/wifi_ssid_permission.h"

#include "reactive/lifetime_token.h"
#include "reactive/notifier.h"
#include "reactive/provider.h"

#include <QCoroTask>

#include <optional>

namespace plugins {
class WifiSsidManager;
}

namespace providers {

// The Wi-Fi plugin the permission is asked of, as the composition root overrides it; tests give
// one on their own channel registry. Without an override reading it throws
// reactive::SlotNotOverridden.
extern const reactive::Provider<plugins::WifiSsidManager*> wifiSsidManagerProvider;

// The location permission the system wants before the program may read the Wi-Fi network's
// name, which turning the proxy off on listed networks needs. Never asked in safe mode. While
// networks are listed the program asks on its own at most once; emptying the list re-arms that.
// A permanent refusal stays until a check reports the permission granted.
class LocationPermissions final : public reactive::Notifier<plugins::WifiSsidPermission> {
public:
    // Reads the permission and asks for it when needed; plugin failures are logged and change
    // nothing.
    QCoro::Task<void> check();
    // The user's answer; none while another request runs. Failures pass on.
    QCoro::Task<std::optional<plugins::WifiSsidPermission>> request();

private:
    plugins::WifiSsidPermission build(reactive::Ref& ref) override;
    void store(plugins::WifiSsidPermission permission);

    reactive::Container* m_container = nullptr;
    plugins::WifiSsidManager* m_wifi = nullptr;
    bool m_requesting = false;
    bool m_autoRequested = false;
    reactive::LifetimeToken m_lifetime;
};

inline const reactive::NotifierProvider<LocationPermissions> locationPermissionsProvider{
    reactive::Lifetime::Kept};

} // namespace providers
