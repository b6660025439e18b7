#pragma once

#include <QCoroTask>
#include <QStringList>

namespace plugins {

// The platform interface of the system-proxy plugin. The application's talks over the "proxy"
// channel (MethodChannelProxy); tests and other platforms give their own.
class ProxyPlatform {
public:
    virtual ~ProxyPlatform();

    // True when the system proxy now points at 127.0.0.1:port with the given bypass list.
    [[nodiscard]] virtual QCoro::Task<bool> startProxy(int port, QStringList bypassDomain) = 0;
    // True when the system proxy is back to what it was before.
    [[nodiscard]] virtual QCoro::Task<bool> stopProxy() = 0;

protected:
    ProxyPlatform() = default;
};

} // namespace plugins
