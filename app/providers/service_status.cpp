#include "app/providers/service_status.h"

namespace providers {

QCoro::Task<ServiceStatus::Answers> ServiceStatus::probe(models::ServiceTarget key,
                                                         RouteState route)
{
    auto call = coreHandler().probeServices(
        models::serviceCheckParams(route.proxied ? "" : "DIRECT", {key}));
    const std::vector<models::ServiceCheckItem> items = co_await std::move(call);
    Answers answers;
    const auto checks = models::serviceChecksOf(items);
    if (const models::ServiceCheck* check = checks.find(key))
        answers[key] = {*check, check->coreEpoch, check->routeVersion, check->hits};
    co_return answers;
}

} // namespace providers
