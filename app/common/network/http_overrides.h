#pragma once

#include "app/common/network/proxy_rule.h"

#include <QString>

#include <functional>
#include <optional>

namespace network {

// What the application's connections read of its state when they open: start-up builds these
// readers from the state holders. Until they are installed all connections go direct and
// untrusted certificates are refused.
struct ConnectionRules {
    CoreProxyFactory::Reader proxyState;
    // The "checkCertificate" setting.
    std::function<bool()> checkCertificate;
};

// The connection rules of one run, which the composition root owns: the proxy rule for every
// QNetworkAccessManager that has no proxy factory of its own, and the certificate rule for the
// requests that are handed these overrides. Qt keeps one application proxy factory for the
// process: while rules with a proxy reader are installed it reads them, and it is removed when
// they are replaced by rules without one, or when these overrides end. Main thread only.
class HttpOverrides final {
public:
    HttpOverrides() = default;
    ~HttpOverrides();
    HttpOverrides(const HttpOverrides&) = delete;
    HttpOverrides& operator=(const HttpOverrides&) = delete;

    // Replaces the rules installed before; empty rules remove them.
    void install(ConnectionRules rules);

    [[nodiscard]] std::optional<ProxyState> proxyState() const;
    // Logs the untrusted certificate and accepts it exactly when checking is off.
    [[nodiscard]] bool acceptsUntrustedCertificate(const QString& host, int port,
                                                   const QString& issuer) const;

private:
    ConnectionRules m_rules;
    bool m_factoryInstalled = false;
};

} // namespace network
