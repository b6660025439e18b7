#pragma once

#include "app/models/core/core_event.h"

#include <QCoroTask>

namespace providers {

// What the core container asks of the resource actions: following the geo data refreshes the
// core reports, and bringing the interception modules in step once interception turns on.
class ResourcesPort {
public:
    virtual ~ResourcesPort() = default;
    // Marks the resource as updating while the core says so and shows the outcome of a refresh
    // this program started once it ends.
    virtual void handleGeoUpdate(const models::GeoUpdate& update) = 0;
    // Reads the overlay; does nothing further while interception is not built in.
    virtual QCoro::Task<void> refreshModules() = 0;
};

} // namespace providers
