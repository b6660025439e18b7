#include "app/plugins/proxy/proxy.h"

#include "app/plugins/proxy/bypass_list.h"
#include "app/plugins/proxy/proxy_platform.h"

namespace plugins {

Proxy::Proxy(ProxyPlatform& platform) : m_platform(platform) {}

QCoro::Task<bool> Proxy::startProxy(int port, QStringList bypassDomain)
{
    if (port < 1 || port > 65535)
        co_return false;
    ProxyPlatform& target = m_platform;
    QStringList normalized = normalizeBypassList(bypassDomain);
    const bool started = co_await target.startProxy(port, std::move(normalized));
    co_return started;
}

QCoro::Task<bool> Proxy::stopProxy()
{
    ProxyPlatform& target = m_platform;
    const bool stopped = co_await target.stopProxy();
    co_return stopped;
}

} // namespace plugins
