#pragma once

#include "app/models/core/service_check.h"
#include "app/providers/routed_probe.h"

namespace providers {

// Whether a well-known service is reachable through the core's own routing (directly while the
// proxy is off), and in which region.
class ServiceStatus final : public RoutedProbe<models::ServiceTarget, models::ServiceCheck> {
protected:
    QCoro::Task<Answers> probe(models::ServiceTarget key, RouteState route) override;
};

inline const reactive::NotifierProvider<ServiceStatus> serviceStatusProvider{
    reactive::Lifetime::Kept};

} // namespace providers
