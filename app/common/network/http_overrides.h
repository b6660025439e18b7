#pragma once

#include "app/common/network/proxy_rule.h"

#include <QString>

#include <functional>
#include <optional>

namespace network {

// What every connection of the process reads of the application's state when it opens:
// start-up builds these readers from the state holders. Until they are installed all
// connections go direct and untrusted certificates are refused.
struct ConnectionRules {
    CoreProxyFactory::Reader proxyState;
    // The "checkCertificate" setting.
    std::function<bool()> checkCertificate;
};

// The process-wide connection rules: the proxy rule for every QNetworkAccessManager that has
// no proxy factory of its own, and the certificate rule for requests that follow it.
class HttpOverrides final {
public:
    // Replaces the rules installed before; empty rules remove them.
    static void install(ConnectionRules rules);

    [[nodiscard]] static std::optional<ProxyState> proxyState();
    // Logs the untrusted certificate and accepts it exactly when checking is off.
    [[nodiscard]] static bool acceptsUntrustedCertificate(const QString& host, int port,
                                                          const QString& issuer);
};

} // namespace network
