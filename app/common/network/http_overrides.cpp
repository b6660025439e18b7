#include "app/common/network/http_overrides.h"

#include "app/common/common_print.h"

#include <QNetworkProxyFactory>

namespace network {

namespace {

ConnectionRules& installedRules()
{
    static ConnectionRules rules;
    return rules;
}

} // namespace

void HttpOverrides::install(ConnectionRules rules)
{
    const bool proxied = static_cast<bool>(rules.proxyState);
    installedRules() = std::move(rules);
    // Qt owns the factory; it reads the rules through the static accessor, so replacing them
    // later needs no new factory.
    QNetworkProxyFactory::setApplicationProxyFactory(
        proxied ? new CoreProxyFactory([] { return HttpOverrides::proxyState(); }) : nullptr);
}

std::optional<ProxyState> HttpOverrides::proxyState()
{
    const ConnectionRules& rules = installedRules();
    return rules.proxyState ? rules.proxyState() : std::nullopt;
}

bool HttpOverrides::acceptsUntrustedCertificate(const QString& host, int port,
                                                const QString& issuer)
{
    const ConnectionRules& rules = installedRules();
    const bool check = !rules.checkCertificate || rules.checkCertificate();
    common::commonPrint().log("untrusted certificate for " + host.toStdString() + ":" +
                                  std::to_string(port) + " issued by " + issuer.toStdString() +
                                  ", check: " + (check ? "true" : "false"),
                              models::LogLevel::Warning);
    return !check;
}

} // namespace network
