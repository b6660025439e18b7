#pragma once

#include "app/plugins/channel/method_channel.h"
#include "app/plugins/proxy/proxy_platform.h"

namespace plugins {

class ChannelRegistry;

inline constexpr const char* kProxyChannel = "proxy";

// The system-proxy platform over the "proxy" channel: "StartProxy" with the port and the bypass
// list, "StopProxy" without arguments; a null answer counts as false.
class MethodChannelProxy final : public ProxyPlatform {
public:
    explicit MethodChannelProxy(ChannelRegistry& registry);

    [[nodiscard]] QCoro::Task<bool> startProxy(int port, QStringList bypassDomain) override;
    [[nodiscard]] QCoro::Task<bool> stopProxy() override;

private:
    MethodChannel m_channel;
};

} // namespace plugins
