#pragma once

#include <QCoroTask>

#include <functional>

namespace providers {

enum class Force { No, Yes };

struct ApplyRequest {
    // Pushes even when the built configuration is the one the core runs.
    Force force = Force::No;
    // Runs together with the push, or alone when the push is skipped.
    std::function<QCoro::Task<void>()> preloadInvoke{};
    // Without the loading indicator.
    bool silence = false;
};

// How the running state and the core action reach the setup runs: applying the current profile
// now or debounced, and asking whether what the core runs is still current.
class ProfileApplier {
public:
    virtual ~ProfileApplier() = default;

    // False when the run failed. Throws only when a preloadInvoke was given and the push failed,
    // or when a hand-off restart threw.
    virtual QCoro::Task<bool> applyProfile(ApplyRequest request) = 0;
    // Debounced applyProfile, silent; a forced call forces the run it ends up in.
    virtual void scheduleApplyProfile(Force force) = 0;
    // Drops a waiting scheduled apply and the force it collected.
    virtual void cancelScheduledApply() = 0;
    // Whether the inputs of the configuration last applied are unchanged.
    virtual QCoro::Task<bool> isSetupCurrent() = 0;
};

} // namespace providers
