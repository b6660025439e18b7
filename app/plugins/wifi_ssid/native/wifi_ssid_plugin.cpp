/*
 * Answers the method calls of the Wi-Fi SSID channel from an SsidSource. Registration installs a
 * handler on the channel; each call starts a coroutine that picks the source's method by name and
 * turns the result into a QVariant.
 */
#include "app/plugins/wifi_ssid/native/wifi_ssid_plugin.h"

#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/channel/missing_plugin_exception.h"
#include "app/plugins/process/process_command_runner.h"
#include "app/plugins/wifi_ssid/native/ssid_source.h"
#include "app/plugins/wifi_ssid/wifi_ssid_manager.h"

namespace plugins {
namespace {

// These numbers are the wire contract that permissionFrom decodes on the application's side, so
// both must change together.
int stateOf(WifiSsidPermission permission)
{
    switch (permission) {
    case WifiSsidPermission::Granted:
        return 0;
    case WifiSsidPermission::Denied:
        return 1;
    case WifiSsidPermission::PermanentlyDenied:
        return 2;
    }
    // Reached only by a value outside the enumerators, which counts as denied.
    return 1;
}

// Takes its parameters by value so that the coroutine owns them across its suspensions.
QCoro::Task<QVariant> handle(std::shared_ptr<SsidSource> source, QString method)
{
    if (method == QLatin1String("getSsid")) {
        const std::optional<QString> ssid = co_await source->currentSsid();
        co_return ssid ? QVariant(*ssid) : QVariant();
    }
    // Both names get the same answer; nothing here prompts the user.
    if (method == QLatin1String("checkPermission") ||
        method == QLatin1String("requestPermission")) {
        const WifiSsidPermission permission = co_await source->permission();
        co_return stateOf(permission);
    }
    throw MissingPluginException(QString::fromLatin1(kWifiSsidChannel), method);
}

} // namespace

WifiSsidPlugin::WifiSsidPlugin(std::shared_ptr<SsidSource> source) : m_source(std::move(source)) {}

void WifiSsidPlugin::registerWith(ChannelRegistry& registry) const
{
    // The handler holds its own share of the source and not this, so the plugin may be a
    // temporary, as in registerWifiSsidPlugin.
    registry.setHandler(QString::fromLatin1(kWifiSsidChannel),
                        [source = m_source](QString method, QVariant) {
                            return handle(source, std::move(method));
                        });
}

void registerWifiSsidPlugin(ChannelRegistry& registry)
{
    WifiSsidPlugin(makeSsidSource(std::make_shared<ProcessCommandRunner>())).registerWith(registry);
}

} // namespace plugins
