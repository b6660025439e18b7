#include "app/models/core/service_check.h"

namespace models {
namespace {

constexpr std::int64_t kServiceCheckTimeout = 10000;

} // namespace

ServiceCheck ServiceCheck::of(const ServiceCheckItem& item)
{
    ServiceCheck check;
    check.status = records::fromWire<ServiceProbeStatus>(item.status);
    if (item.delay >= 1)
        check.delay = item.delay;
    check.chains = item.chains;
    if (!item.region.empty())
        check.region = item.region;
    if (item.checkedAt >= 1)
        check.checkedAt = DateTime::fromMillisecondsSinceEpoch(item.checkedAt);
    check.coreEpoch = item.coreEpoch;
    check.routeVersion = item.routeVersion;
    check.hits = item.hits;
    return check;
}

ServiceCheckParams serviceCheckParams(std::string proxyName,
                                      const std::vector<ServiceTarget>& targets)
{
    ServiceCheckParams params{std::move(proxyName), {}, kServiceCheckTimeout};
    for (const ServiceTarget target : targets)
        params.names.emplace_back(records::toWire(target));
    return params;
}

records::OrderedMap<ServiceTarget, ServiceCheck>
serviceChecksOf(const std::vector<ServiceCheckItem>& items)
{
    records::OrderedMap<ServiceTarget, ServiceCheck> checks;
    for (const auto& item : items) {
        if (const auto target = records::tryFromWire<ServiceTarget>(item.name))
            checks.set(*target, ServiceCheck::of(item));
    }
    return checks;
}

} // namespace models
