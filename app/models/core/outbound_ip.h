#pragma once

#include "app/models/core/route_hit.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace models {

// The argument of "probe.outboundIp".
struct OutboundIpParams {
    // "" probes the core's current routing, "DIRECT" a direct connection.
    std::string proxyName;
    // The IP-information services the core may ask, in table order.
    std::vector<std::string> urls;
    std::int64_t timeout = 0;

    static constexpr auto fields()
    {
        using R = OutboundIpParams;
        using records::field;
        return records::fields("OutboundIpParams", field("proxyName", "proxy-name", &R::proxyName),
                               field("urls", &R::urls), field("timeout", &R::timeout));
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const OutboundIpParams&, const OutboundIpParams&) = default;
};

// The answer of "probe.outboundIp".
struct OutboundIpResult {
    // The service that answered, and its reply.
    std::string url;
    std::string body;
    std::int64_t delay = 0;
    // The proxy chain; the first element names the node that carried the request.
    std::vector<std::string> chains;
    std::optional<std::string> error;
    std::int64_t coreEpoch = 0;
    std::int64_t routeVersion = 0;
    // Hits of the request through the probed proxy, and those that apply when the answer
    // is cached under the node's own name.
    std::vector<RouteHit> hits;
    std::vector<RouteHit> nodeHits;

    static constexpr auto fields()
    {
        using R = OutboundIpResult;
        using records::field;
        return records::fields(
            "OutboundIpResult", field("url", &R::url), field("body", &R::body),
            field("delay", &R::delay), field("chains", &R::chains), field("error", &R::error),
            field("coreEpoch", "core-epoch", &R::coreEpoch),
            field("routeVersion", "route-version", &R::routeVersion), field("hits", &R::hits),
            field("nodeHits", "node-hits", &R::nodeHits));
    }
    [[nodiscard]] static OutboundIpResult fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const OutboundIpResult&, const OutboundIpResult&) = default;
};

} // namespace models
