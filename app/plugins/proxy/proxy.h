#pragma once

#include <QCoroTask>
#include <QStringList>

namespace plugins {

class ProxyPlatform;

// The application's system-proxy helper that the system-proxy queue calls.
class Proxy final {
public:
    explicit Proxy(ProxyPlatform& platform);

    // False without asking the platform when the port is outside 1..65535; otherwise the
    // platform's answer for the normalised bypass list.
    [[nodiscard]] QCoro::Task<bool> startProxy(int port, QStringList bypassDomain);
    [[nodiscard]] QCoro::Task<bool> stopProxy();

private:
    ProxyPlatform& m_platform;
};

} // namespace plugins
