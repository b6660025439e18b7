#pragma once

#include "app/models/core/route_snapshot.h"

namespace providers {

// Where the route reports the core pushes go: the route tracker, which stamps probes with them.
class RouteSnapshotPort {
public:
    virtual ~RouteSnapshotPort() = default;
    virtual void applySnapshot(const models::RouteSnapshot& snapshot) = 0;
};

} // namespace providers
