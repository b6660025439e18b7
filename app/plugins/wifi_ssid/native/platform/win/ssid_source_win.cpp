#include "app/plugins/wifi_ssid/native/ssid_source.h"

#include "app/plugins/wifi_ssid/native/platform/win/wlan_current_ssid.h"

namespace plugins {
namespace {

// The WLAN service; with location access off it refuses, which reads as a denied permission.
class WlanSsidSource final : public SsidSource {
public:
    QCoro::Task<std::optional<QString>> currentSsid() override
    {
        const win::WlanSsidReading reading = win::readCurrentWlanSsid();
        if (!reading.ssid)
            co_return std::nullopt;
        co_return QString::fromStdString(*reading.ssid);
    }

    QCoro::Task<WifiSsidPermission> permission() override
    {
        const win::WlanSsidReading reading = win::readCurrentWlanSsid();
        co_return reading.accessDenied ? WifiSsidPermission::Denied : WifiSsidPermission::Granted;
    }
};

} // namespace

std::shared_ptr<SsidSource> makeSsidSource(std::shared_ptr<CommandRunner>)
{
    return std::make_shared<WlanSsidSource>();
}

} // namespace plugins
