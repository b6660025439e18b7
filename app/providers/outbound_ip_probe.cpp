/*
 * Asks the core to try the listed services through one outbound, then picks the parser by the URL
 * that answered. One request can yield two answers, for the probed name and for the node that
 * carried it.
 */
#include "app/providers/outbound_ip_probe.h"

#include "app/models/record/json_codec.h"

namespace providers {

namespace {

constexpr std::int64_t kOutboundTimeout = 6000;

} // namespace

const reactive::Provider<std::shared_ptr<const IpInfoSourceTable>> ipInfoSourcesProvider{
    [](reactive::Ref&) {
        return std::make_shared<const IpInfoSourceTable>(models::ipInfoSources());
    },
    reactive::Lifetime::Kept};

std::optional<models::IpInfo> ipInfoOf(const models::OutboundIpResult& result,
                                       const IpInfoSourceTable& sources)
{
    if (result.error || result.body.empty())
        return std::nullopt;
    for (const auto& [url, parse] : sources) {
        if (url != result.url)
            continue;
        // Only the first entry with the answering URL is tried; a malformed reply gives no info.
        records::Result<models::IpInfo> parsed = parse(result.body);
        if (!parsed)
            return std::nullopt;
        return std::move(parsed).value();
    }
    return std::nullopt;
}

QCoro::Task<OutboundIpProbe::Answers> OutboundIpProbe::probe(std::string key, RouteState route)
{
    // The same table supplies the URLs and, after the wait, the parsers.
    const std::shared_ptr<const IpInfoSourceTable> sources =
        ref().container().read(ipInfoSourcesProvider);
    models::OutboundIpParams params{
        key.empty() && !route.proxied ? "DIRECT" : key, {}, kOutboundTimeout};
    for (const auto& [url, parse] : *sources)
        params.urls.push_back(url);
    auto call = coreHandler().probeOutboundIp(std::move(params));
    const models::OutboundIpResult result = co_await std::move(call);
    const std::optional<models::IpInfo> info = ipInfoOf(result, *sources);
    Answers answers;
    // The answer is filed under the name asked for, even empty, not under DIRECT, and is stored
    // without info on failure.
    answers[key] = {info, result.coreEpoch, result.routeVersion, result.hits};
    // With key "" and a first chain entry "A", the info is stored under both, each with its own
    // hits.
    if (info && !result.chains.empty() && result.chains.front() != key)
        answers[result.chains.front()] = {info, result.coreEpoch, result.routeVersion,
                                          result.nodeHits};
    co_return answers;
}

} // namespace providers
