#pragma once

#include "app/manager/setup_triggers.h"

namespace providers {
class SetupAction;
}

namespace manager {

// The setup action behind the core container's triggers.
class SetupActionTriggers final : public SetupTriggers {
public:
    explicit SetupActionTriggers(providers::SetupAction& action) : m_action(action) {}

    QCoro::Task<bool> fullSetup() override;
    void scheduleUpdateConfig() override;
    void scheduleApplyProfile(providers::Force force) override;
    void reapplyStandardProfile() override;

private:
    providers::SetupAction& m_action;
};

} // namespace manager
