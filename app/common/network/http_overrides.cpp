#include "app/common/network/http_overrides.h"

#include "app/common/common_print.h"

#include <QNetworkProxyFactory>

namespace network {

HttpOverrides::~HttpOverrides()
{
    // The factory reads these rules, whose readers reach the state: neither may outlive them.
    if (m_factoryInstalled)
        QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
}

void HttpOverrides::install(ConnectionRules rules)
{
    const bool proxied = static_cast<bool>(rules.proxyState);
    m_rules = std::move(rules);
    if (!proxied && !m_factoryInstalled)
        return;
    // Qt owns the factory; it reads the rules through this object, so replacing them later
    // needs no new factory.
    QNetworkProxyFactory::setApplicationProxyFactory(
        proxied ? new CoreProxyFactory([this] { return proxyState(); }) : nullptr);
    m_factoryInstalled = proxied;
}

std::optional<ProxyState> HttpOverrides::proxyState() const
{
    return m_rules.proxyState ? m_rules.proxyState() : std::nullopt;
}

bool HttpOverrides::acceptsUntrustedCertificate(const QString& host, int port,
                                                const QString& issuer) const
{
    const bool check = !m_rules.checkCertificate || m_rules.checkCertificate();
    common::commonPrint().log("untrusted certificate for " + host.toStdString() + ":" +
                                  std::to_string(port) + " issued by " + issuer.toStdString() +
                                  ", check: " + (check ? "true" : "false"),
                              models::LogLevel::Warning);
    return !check;
}

} // namespace network
