#pragma once

#include <QNetworkProxyFactory>

#include <functional>
#include <optional>
#include <string>

namespace network {

// What the proxy rule reads of the application's state when a connection opens.
struct ProxyState {
    bool started = false;
    bool suspended = false;
    int mixedPort = 0;
    // Set only when proxy authentication is on and its user name is not empty.
    std::optional<std::string> user;
    std::string password;
};

// "DIRECT" for "127.0.0.1", for a stopped or suspended core and while no state can be read;
// else "PROXY " + optional credentials + "localhost:" + the mixed port.
[[nodiscard]] std::string proxyDirective(const std::string& host,
                                         const std::optional<ProxyState>& state);

// Sends the application's own connections through the core's mixed port by the rule above;
// the reader is asked on every connection, never cached.
class CoreProxyFactory final : public QNetworkProxyFactory {
public:
    using Reader = std::function<std::optional<ProxyState>()>;

    explicit CoreProxyFactory(Reader reader) : m_reader(std::move(reader)) {}

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override;

private:
    Reader m_reader;
};

} // namespace network
