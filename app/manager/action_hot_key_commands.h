#pragma once

#include "app/manager/hot_key_commands.h"

#include <QCoroTask>

#include <functional>

namespace reactive {
class Container;
}
namespace providers {
class CommonAction;
class ProfilesAction;
class ProxiesAction;
class SetupAction;
class SystemAction;
} // namespace providers

namespace manager {

struct HotKeyActionObjects {
    providers::CommonAction& common;
    providers::SystemAction& system;
    providers::SetupAction& setup;
    providers::ProxiesAction& proxies;
    providers::ProfilesAction& profiles;
    // Shows the window when hidden, else hides it; empty where there is no window.
    std::function<QCoro::Task<void>()> toggleWindow;
};

// The hot keys as the action objects carry them out; each reads the state when it runs.
class ActionHotKeyCommands final : public HotKeyCommands {
public:
    ActionHotKeyCommands(reactive::Container& container, HotKeyActionObjects actions)
        : m_container(container), m_actions(std::move(actions))
    {}

    void run(models::HotAction action) override;
    void closeWindow() override;

private:
    // Tests every current group's proxies against its test URL, then has the lists re-sorted.
    QCoro::Task<void> testAllDelays();

    reactive::Container& m_container;
    HotKeyActionObjects m_actions;
};

} // namespace manager
