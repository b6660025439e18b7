#include "app/application/app_tray.h"

#include "app/l10n/app_localizations.h"
#include "app/plugins/tray/tray.h"
#include "app/plugins/tray/tray_hot_key_label.h"
#include "app/providers/global_state.h"

namespace plugins {
namespace {

using models::HotAction;
using models::Mode;

struct TrayModeEntry {
    Mode mode;
    HotAction hotAction;
    std::string (l10n::AppLocalizations::*label)() const;
};

constexpr TrayModeEntry kTrayModes[] = {
    {Mode::Rule, HotAction::RuleMode, &l10n::AppLocalizations::rule},
    {Mode::Global, HotAction::GlobalMode, &l10n::AppLocalizations::global},
    {Mode::Direct, HotAction::DirectMode, &l10n::AppLocalizations::direct},
};

// Runs the command when one was given, so that a menu built without it still works.
std::function<void()> orNothing(std::function<void()> command)
{
    return command ? command : [] {};
}

} // namespace

AppTray::AppTray(Tray& tray, TrayMenuCommands commands, const l10n::AppLocalizations& words,
                 PanelEnabled panelEnabled)
    : m_tray(tray), m_commands(std::move(commands)), m_words(words),
      m_panelEnabled(std::move(panelEnabled))
{}

QCoro::Task<void> AppTray::update(models::TrayState state, models::Traffic, reactive::Container&)
{
    if (m_shutDown)
        co_return;
    auto showing = m_tray.show(spec(state, m_words));
    co_await std::move(showing);
}

QCoro::Task<void> AppTray::hide()
{
    m_shutDown = true;
    auto hiding = m_tray.hide();
    co_await std::move(hiding);
}

bool AppTray::isShown() const
{
    return !m_shutDown && m_tray.isVisible();
}

TrayIcon AppTray::iconFor(const models::TrayState& state)
{
    int number = 1;
    if (state.safeMode)
        number = 4;
    else if (state.isStart && !state.suspended)
        number = state.tunEnable ? 3 : 2;
    return {"assets/images/tray/windows/status_" + std::to_string(number) + ".ico", false, 16};
}

TraySpec AppTray::spec(const models::TrayState& state, const l10n::AppLocalizations& messages) const
{
    const std::string brand = providers::GlobalState::kBrand;
    return {iconFor(state), state.safeMode ? messages.safeModeAppTitle(brand) : brand,
            menu(state, messages)};
}

std::vector<TrayMenuItem> AppTray::menu(const models::TrayState& state,
                                        const l10n::AppLocalizations& messages) const
{
    const auto detail = [&state](HotAction action) { return trayHotKeyLabel(state, action); };
    std::vector<TrayMenuItem> items;
    items.emplace_back(TrayMenuAction{messages.show(), detail(HotAction::View), true,
                                      orNothing(m_commands.showWindow)});
    items.emplace_back(TrayMenuCheckbox{state.isStart ? messages.stop() : messages.start(), false,
                                        detail(HotAction::Start), true,
                                        orNothing(m_commands.toggleRunning)});
    items.emplace_back(TrayMenuSeparator{});
    const bool panel = m_panelEnabled();
    for (const TrayModeEntry& entry : kTrayModes) {
        if (panel && entry.mode == Mode::Direct)
            continue;
        std::function<void()> change = [this, mode = entry.mode] {
            if (m_commands.changeMode)
                m_commands.changeMode(mode);
        };
        items.emplace_back(TrayMenuCheckbox{(messages.*entry.label)(), state.mode == entry.mode,
                                            detail(entry.hotAction), true, std::move(change)});
    }
    items.emplace_back(TrayMenuSeparator{});
    if (state.isStart) {
        items.emplace_back(TrayMenuCheckbox{messages.tun(), state.tunEnable, detail(HotAction::Tun),
                                            true, orNothing(m_commands.updateTun)});
        items.emplace_back(TrayMenuCheckbox{messages.systemProxy(), state.systemProxy,
                                            detail(HotAction::Proxy), true,
                                            orNothing(m_commands.updateSystemProxy)});
        items.emplace_back(TrayMenuSeparator{});
    }
    items.emplace_back(TrayMenuCheckbox{messages.autoLaunch(), state.autoLaunch, std::nullopt, true,
                                        orNothing(m_commands.updateAutoLaunch)});
    items.emplace_back(TrayMenuAction{messages.copyEnvVar(), detail(HotAction::CopyEnv), true,
                                      orNothing(m_commands.copyProxyEnv)});
    items.emplace_back(TrayMenuSeparator{});
    items.emplace_back(TrayMenuAction{messages.exit(), detail(HotAction::Exit), true,
                                      orNothing(m_commands.requestExit)});
    return items;
}

} // namespace plugins
