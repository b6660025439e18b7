#pragma once

#include "standin/core/core_error.h"

#include <nlohmann/json.hpp>

#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace standin {

// How traffic for one proxy name leaves: the proxy the rules (or the caller) chose, the node it
// resolves to through the groups' selections, and the chain from that node back to the proxy.
struct Route {
    std::string proxy;
    std::string exit;
    std::vector<std::string> chains;
};

// The route of proxyName in config with the groups' selections; the empty name is the rules'
// choice (the MATCH rule's target, else the first group, else DIRECT).
[[nodiscard]] Route routeThrough(const nlohmann::ordered_json& config,
                                 const std::map<std::string, std::string>& selected,
                                 const std::string& proxyName);

// The probes of the outside world. Every request leaves through the stand-in's own direct
// outbound, whatever node the route names, and reaches only loopback addresses unless
// OMBREL_STANDIN_ALLOW_REMOTE is set. Services are checked at OMBREL_STANDIN_SERVICE_URL
// followed by "/" and the service's name: 2xx is available, 403 blocked, 451 unsupported-region,
// any other status unavailable, with the region from an "x-region" header; without that
// variable every service is failed.
class RouteProbes final : public QObject {
public:
    using Json = nlohmann::ordered_json;
    using Reply = std::function<void(std::variant<Json, CoreError>)>;
    using Router = std::function<Route(const std::string& proxyName)>;
    // The core's run and route version, as "routeChanged" reports them.
    using Epochs = std::function<std::pair<std::int64_t, std::int64_t>()>;

    RouteProbes(Router router, Epochs epochs);

    // {"proxy-name", "urls", "timeout"}: the first URL that answers with a 2xx status.
    void probeOutboundIp(const Json& arguments, Reply reply);
    // {"proxy-name", "names", "timeout"}: one item per name, in order.
    void probeServices(const Json& arguments, Reply reply);
    // {"routes": hit lists}: whether every hit of each list still leaves through its exit.
    [[nodiscard]] Json checkRoutes(const Json& arguments) const;

private:
    struct OutboundAttempt {
        Route route;
        std::vector<QUrl> urls;
        std::size_t next = 0;
        int timeout = 0;
        Reply reply;
    };

    void tryNextSource(std::shared_ptr<OutboundAttempt> attempt);
    void answerOutbound(OutboundAttempt& attempt, const QUrl& url, std::string body,
                        std::int64_t delay, std::optional<std::string> error) const;

    Router m_router;
    Epochs m_epochs;
    QNetworkAccessManager m_network;
};

} // namespace standin
