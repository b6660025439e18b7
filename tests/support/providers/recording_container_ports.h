#pragma once

#include "app/manager/setup_triggers.h"
#include "app/providers/actions/resources_port.h"
#include "app/providers/actions/route_snapshot_port.h"

#include <vector>

namespace manager_test {

class RecordingSetupTriggers final : public manager::SetupTriggers {
public:
    QCoro::Task<bool> fullSetup() override
    {
        // A QCoro task starts running when it is called, so the count rises even if the result is
        // never awaited.
        ++fullSetups;
        co_return true;
    }
    void scheduleUpdateConfig() override { ++configUpdates; }
    void scheduleApplyProfile(providers::Force force) override { applies.push_back(force); }
    void reapplyStandardProfile() override { ++standardReapplies; }

    int fullSetups = 0;
    int configUpdates = 0;
    std::vector<providers::Force> applies;
    int standardReapplies = 0;
};

class RecordingResources final : public providers::ResourcesPort {
public:
    void handleGeoUpdate(const models::GeoUpdate& update) override { geoUpdates.push_back(update); }
    QCoro::Task<void> refreshModules() override
    {
        ++moduleRefreshes;
        // Makes the function a coroutine, which a task without any await still needs.
        co_return;
    }

    std::vector<models::GeoUpdate> geoUpdates;
    int moduleRefreshes = 0;
};

class RecordingRoutes final : public providers::RouteSnapshotPort {
public:
    void applySnapshot(const models::RouteSnapshot& snapshot) override
    {
        // Keeps a copy, so the record does not depend on the caller's snapshot.
        snapshots.push_back(snapshot);
    }

    std::vector<models::RouteSnapshot> snapshots;
};

} // namespace manager_test
