#pragma once

#include "app/providers/actions/profile_applier.h"

#include <QCoroTask>

namespace manager {

// The setup work that setting changes start: what the core container asks of the setup action.
class SetupTriggers {
public:
    virtual ~SetupTriggers() = default;
    // Clears the runtime lists and applies the current profile with force.
    virtual QCoro::Task<bool> fullSetup() = 0;
    // Pushes the settings the core changes while running, debounced.
    virtual void scheduleUpdateConfig() = 0;
    virtual void scheduleApplyProfile(providers::Force force) = 0;
    // A scheduled apply, only for a profile that the global rules extend.
    virtual void reapplyStandardProfile() = 0;
};

} // namespace manager
