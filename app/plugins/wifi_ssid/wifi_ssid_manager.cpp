/*
 * Turns the application's Wi-Fi questions into channel calls and decodes the answers. The two
 * permission methods differ only in the method name they send, and share one coroutine and one
 * strict decoder.
 */
#include "app/plugins/wifi_ssid/wifi_ssid_manager.h"

#include "app/plugins/channel/platform_exception.h"

namespace plugins {
namespace {

WifiSsidPermission permissionFrom(const QVariant& answer)
{
    // A null answer means denied and is not an error.
    if (answer.isNull())
        return WifiSsidPermission::Denied;
    bool isInteger = false;
    // The conversion also accepts strings, doubles and booleans, so the type is checked as well:
    // an int 0 is Granted, while the string "0" or false ends in the exception.
    const qlonglong state = answer.toLongLong(&isInteger);
    const bool integral =
        isInteger && (answer.typeId() == QMetaType::Int || answer.typeId() == QMetaType::LongLong);
    if (integral && state == 0)
        return WifiSsidPermission::Granted;
    if (integral && state == 1)
        return WifiSsidPermission::Denied;
    if (integral && state == 2)
        return WifiSsidPermission::PermanentlyDenied;
    throw PlatformException(
        codes::kInvalidPermissionState,
        QStringLiteral("Native wifi_ssid returned an invalid permission state."), answer);
}

} // namespace

WifiSsidManager::WifiSsidManager(ChannelRegistry& registry)
    : m_channel(QString::fromLatin1(kWifiSsidChannel), registry)
{}

QCoro::Task<std::optional<QString>> WifiSsidManager::getSsid() const
{
    QString method = QStringLiteral("getSsid");
    QVariant arguments;
    // The coroutine works on its own copy of the channel, so it does not touch the manager after
    // suspending.
    const MethodChannel channel = m_channel;
    const QVariant answer = co_await channel.invokeMethod(std::move(method), std::move(arguments));
    // Null is how the native side says there is no name.
    if (answer.isNull())
        co_return std::nullopt;
    co_return answer.toString();
}

QCoro::Task<WifiSsidPermission> WifiSsidManager::checkPermission() const
{
    return permission(QStringLiteral("checkPermission"));
}

QCoro::Task<WifiSsidPermission> WifiSsidManager::requestPermission() const
{
    return permission(QStringLiteral("requestPermission"));
}

QCoro::Task<WifiSsidPermission> WifiSsidManager::permission(QString method) const
{
    const MethodChannel channel = m_channel;
    QVariant arguments;
    const QVariant answer = co_await channel.invokeMethod(std::move(method), std::move(arguments));
    co_return permissionFrom(answer);
}

} // namespace plugins
