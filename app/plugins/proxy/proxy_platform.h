#pragma once

#include <QCoroTask>
#include <QStringList>

#include <memory>

namespace plugins {

// The platform interface of the system-proxy plugin. The process-wide instance talks over the
// "proxy" channel; tests and other platforms may replace it.
class ProxyPlatform {
public:
    virtual ~ProxyPlatform();

    static ProxyPlatform& instance();
    static void setInstance(std::unique_ptr<ProxyPlatform> platform);

    // True when the system proxy now points at 127.0.0.1:port with the given bypass list.
    [[nodiscard]] virtual QCoro::Task<bool> startProxy(int port, QStringList bypassDomain) = 0;
    // True when the system proxy is back to what it was before.
    [[nodiscard]] virtual QCoro::Task<bool> stopProxy() = 0;

protected:
    ProxyPlatform() = default;
};

} // namespace plugins
