#include "app/providers/location_permissions.h"

#include "app/common/common_print.h"
#include "app/plugins/channel/platform_exception.h"
#include "app/plugins/wifi_ssid/wifi_ssid_manager.h"
#include "app/providers/build_switches.h"
#include "app/providers/settings_holders.h"

#include "reactive/failure_report.h"

namespace providers {

using plugins::WifiSsidPermission;

const reactive::Provider<plugins::WifiSsidManager*> wifiSsidManagerProvider =
    reactive::slot<plugins::WifiSsidManager*>("wifiSsidManagerProvider");

WifiSsidPermission LocationPermissions::build(reactive::Ref& ref)
{
    m_container = &ref.container();
    m_wifi = ref.read(wifiSsidManagerProvider);
    return WifiSsidPermission::Denied;
}

void LocationPermissions::store(WifiSsidPermission permission)
{
    if (permission != WifiSsidPermission::Granted &&
        state() == WifiSsidPermission::PermanentlyDenied)
        return;
    setState(permission);
}

QCoro::Task<void> LocationPermissions::check()
{
    if (!isMounted() || m_container->read(safeModeProvider))
        co_return;
    const auto alive = m_lifetime.watch();
    WifiSsidPermission permission{};
    try {
        auto checking = m_wifi->checkPermission();
        permission = co_await std::move(checking);
    } catch (...) {
        common::commonPrint().log("checkPermission error " +
                                      reactive::describeError(std::current_exception()),
                                  models::LogLevel::Warning);
        co_return;
    }
    if (!alive.isAlive() || !isMounted())
        co_return;
    store(permission);
    if (m_container->read(excludeSSIDsProvider).empty()) {
        m_autoRequested = false;
        co_return;
    }
    if (permission != WifiSsidPermission::Denied || m_autoRequested)
        co_return;
    try {
        auto requesting = request();
        const std::optional<WifiSsidPermission> answer = co_await std::move(requesting);
        if (alive.isAlive())
            m_autoRequested = answer.has_value();
    } catch (const plugins::PlatformException& failure) {
        common::commonPrint().log(std::string("requestPermission error ") + failure.what(),
                                  models::LogLevel::Warning);
    }
}

QCoro::Task<std::optional<WifiSsidPermission>> LocationPermissions::request()
{
    if (m_requesting || !isMounted())
        co_return std::nullopt;
    m_requesting = true;
    const auto alive = m_lifetime.watch();
    try {
        auto requesting = m_wifi->requestPermission();
        const WifiSsidPermission permission = co_await std::move(requesting);
        if (alive.isAlive()) {
            m_requesting = false;
            setState(permission);
        }
        co_return permission;
    } catch (...) {
        if (alive.isAlive())
            m_requesting = false;
        throw;
    }
}

} // namespace providers
