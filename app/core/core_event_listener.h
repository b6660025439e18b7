#pragma once

#include "app/models/core/core_event.h"

namespace core {

// Receives the core's events, each decoded into its record. Operations a listener has no
// use for keep their empty defaults.
class CoreEventListener {
public:
    virtual ~CoreEventListener() = default;

    virtual void onLog(const models::Log&) {}
    virtual void onDelay(const models::Delay&) {}
    virtual void onRequest(const models::TrackerInfo&) {}
    virtual void onRequestTraffic(const models::RequestTraffic&) {}
    virtual void onDns(const models::DnsQuery&) {}
    virtual void onLoaded(const std::string&) {}
    virtual void onCrash(const std::string&) {}
    virtual void onGeoUpdate(const models::GeoUpdate&) {}
    virtual void onRouteChanged(const models::RouteSnapshot&) {}
    virtual void onDialerLoop(const std::string&) {}
};

} // namespace core
