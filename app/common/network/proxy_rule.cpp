#include "app/common/network/proxy_rule.h"

namespace network {

namespace {

bool goesDirect(const std::string& host, const std::optional<ProxyState>& state)
{
    return host == "127.0.0.1" || !state || !state->started || state->suspended;
}

} // namespace

std::string proxyDirective(const std::string& host, const std::optional<ProxyState>& state)
{
    if (goesDirect(host, state))
        return "DIRECT";
    const std::string credentials = state->user ? *state->user + ":" + state->password + "@" : "";
    return "PROXY " + credentials + "localhost:" + std::to_string(state->mixedPort);
}

QList<QNetworkProxy> CoreProxyFactory::queryProxy(const QNetworkProxyQuery& query)
{
    const std::optional<ProxyState> state = m_reader ? m_reader() : std::nullopt;
    if (goesDirect(query.peerHostName().toStdString(), state))
        return {QNetworkProxy::NoProxy};
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, "localhost",
                        static_cast<quint16>(state->mixedPort));
    if (state->user) {
        proxy.setUser(QString::fromStdString(*state->user));
        proxy.setPassword(QString::fromStdString(state->password));
    }
    return {proxy};
}

} // namespace network
