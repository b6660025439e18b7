#include "app/manager/action_hot_key_commands.h"

#include "app/presentation/guarded_run.h"
#include "app/providers/actions/common_action.h"
#include "app/providers/actions/delay_test_action.h"
#include "app/providers/actions/profiles_action.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/actions/setup_action.h"
#include "app/providers/actions/system_action.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/proxy_groups_state.h"
#include "app/providers/runtime_holders.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include <vector>

namespace manager {

void ActionHotKeyCommands::run(models::HotAction action)
{
    using models::HotAction;
    switch (action) {
    case HotAction::Start:
        reactive::spawn(m_actions.common.toggleRunning(), "toggleRunning");
        return;
    case HotAction::View:
        if (m_actions.toggleWindow)
            reactive::spawn(m_actions.toggleWindow(), "toggleWindow");
        return;
    case HotAction::Mode:
        m_actions.common.cycleMode();
        return;
    case HotAction::Proxy:
        m_actions.system.updateSystemProxy();
        return;
    case HotAction::Tun:
        m_actions.system.updateTun();
        return;
    case HotAction::RuleMode:
        m_actions.setup.changeMode(models::Mode::Rule);
        return;
    case HotAction::GlobalMode:
        m_actions.setup.changeMode(models::Mode::Global);
        return;
    case HotAction::DirectMode:
        m_actions.setup.changeMode(models::Mode::Direct);
        return;
    case HotAction::DelayTest:
        reactive::spawn(testAllDelays(), "delayTest");
        return;
    case HotAction::UpdateProfiles:
        reactive::spawn(presentation::guardedRun(m_actions.profiles.updateProfiles(),
                                                 providers::dialogsOf(m_container)),
                        "updateProfiles");
        return;
    case HotAction::CopyEnv:
        m_actions.system.copyProxyEnv();
        return;
    case HotAction::Exit:
        reactive::spawn(m_actions.system.requestExit(), "requestExit");
        return;
    }
}

void ActionHotKeyCommands::closeWindow()
{
    reactive::spawn(m_actions.system.handleClose(providers::AllowExit::No), "handleClose");
}

QCoro::Task<void> ActionHotKeyCommands::testAllDelays()
{
    std::vector<providers::DelayTestEntry> entries;
    for (const models::GroupView group : m_container.read(providers::currentGroupsStateProvider)) {
        providers::DelayTestEntry entry;
        entry.proxies.reserve(group.size());
        for (const models::Proxy& proxy : group)
            entry.proxies.push_back(proxy);
        entry.testUrl = group.group().testUrl;
        entries.push_back(std::move(entry));
    }
    reactive::Container& container = m_container;
    auto testing = m_actions.proxies.delayTests().testDelays(std::move(entries));
    co_await std::move(testing);
    container.notifier(providers::sortNumProvider)->add();
}

} // namespace manager
