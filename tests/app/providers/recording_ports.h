/*
 * Stands in for the ports that apply profiles, update traffic and manage proxies, so that a test
 * can read afterwards which calls arrived and with what. A QCoro task starts at the call, so a
 * request is on record before the caller awaits it. Answers come from public fields that a test
 * may change between calls.
 */
#pragma once

#include "app/providers/actions/profile_applier.h"
#include "app/providers/actions/proxies_port.h"
#include "app/providers/actions/traffic_port.h"

#include <functional>
#include <string>
#include <vector>

namespace providers_test {

// Records every request; runs the preload like a successful push unless onApply takes over.
class RecordingApplier final : public providers::ProfileApplier {
public:
    QCoro::Task<bool> applyProfile(providers::ApplyRequest request) override
    {
        // Recorded ahead of any await, so a test can see the request while onApply is still
        // holding it.
        requests.push_back(request);
        if (onApply) {
            auto applying = onApply(request);
            co_return co_await std::move(applying);
        }
        // The preload is optional and runs whatever result holds; if it throws, the exception
        // reaches the awaiting caller and result is not returned.
        if (request.preloadInvoke) {
            auto preload = request.preloadInvoke();
            co_await std::move(preload);
        }
        co_return result;
    }
    void scheduleApplyProfile(providers::Force force) override { scheduled.push_back(force); }
    void cancelScheduledApply() override { ++cancels; }
    QCoro::Task<bool> isSetupCurrent() override { co_return setupCurrent; }

    std::vector<providers::ApplyRequest> requests;
    std::vector<providers::Force> scheduled;
    int cancels = 0;
    bool result = true;
    bool setupCurrent = true;
    // When set, its answer replaces both the preload and result.
    std::function<QCoro::Task<bool>(providers::ApplyRequest)> onApply;
};

class RecordingTraffic final : public providers::TrafficPort {
public:
    QCoro::Task<void> updateTraffic() override
    {
        ++updates;
        co_return;
    }
    int updates = 0;
};

class RecordingProxies final : public providers::ProxiesPort {
public:
    QCoro::Task<void> updateGroups() override
    {
        ++groupUpdates;
        co_return;
    }
    void updateCurrentGroupName(const std::string& name) override { currentGroups.push_back(name); }
    void cancelDelayJobs() override { ++delayCancels; }

    int groupUpdates = 0;
    std::vector<std::string> currentGroups;
    int delayCancels = 0;
};

} // namespace providers_test
