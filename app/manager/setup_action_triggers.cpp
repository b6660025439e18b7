#include "app/manager/setup_action_triggers.h"

#include "app/providers/actions/setup_action.h"

namespace manager {

QCoro::Task<bool> SetupActionTriggers::fullSetup()
{
    return m_action.fullSetup();
}

void SetupActionTriggers::scheduleUpdateConfig()
{
    m_action.scheduleUpdateConfig();
}

void SetupActionTriggers::scheduleApplyProfile(providers::Force force)
{
    m_action.scheduleApplyProfile(force);
}

void SetupActionTriggers::reapplyStandardProfile()
{
    m_action.reapplyStandardProfile();
}

} // namespace manager
