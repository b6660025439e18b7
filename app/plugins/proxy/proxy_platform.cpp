#include "app/plugins/proxy/proxy_platform.h"

#include "app/plugins/proxy/method_channel_proxy.h"

namespace plugins {
namespace {

std::unique_ptr<ProxyPlatform>& installed()
{
    static std::unique_ptr<ProxyPlatform> platform = std::make_unique<MethodChannelProxy>();
    return platform;
}

} // namespace

ProxyPlatform::~ProxyPlatform() = default;

ProxyPlatform& ProxyPlatform::instance()
{
    return *installed();
}

void ProxyPlatform::setInstance(std::unique_ptr<ProxyPlatform> platform)
{
    Q_ASSERT(platform);
    installed() = std::move(platform);
}

} // namespace plugins
