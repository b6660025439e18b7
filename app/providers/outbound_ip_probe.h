#pragma once

#include "app/models/core/ip_info.h"
#include "app/providers/routed_probe.h"

#include "reactive/provider.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace providers {

using IpInfoSourceTable = std::vector<std::pair<std::string, models::IpInfoParser>>;

// The IP-information services the core is asked to try, in order, with their reply parsers;
// tests put local servers in their place.
extern const reactive::Provider<std::shared_ptr<const IpInfoSourceTable>> ipInfoSourcesProvider;

// The info of an outbound probe's answer: none when the probe failed, the body is empty, the
// answering service is not in the table or its reply is malformed.
[[nodiscard]] std::optional<models::IpInfo> ipInfoOf(const models::OutboundIpResult& result,
                                                     const IpInfoSourceTable& sources);

// Which public address (and country) an outbound leaves from, by outbound name; the empty name
// is the current route, probed directly while the proxy is off. The node that carried the
// request is filled in too when it differs from the probed name.
class OutboundIpProbe final : public RoutedProbe<std::string, models::IpInfo> {
protected:
    QCoro::Task<Answers> probe(std::string key, RouteState route) override;
};

inline const reactive::NotifierProvider<OutboundIpProbe> outboundIpProbeProvider{
    reactive::Lifetime::Kept};

} // namespace providers
