#pragma once

#include "app/models/quelt_config/overlay_enums.h"
#include "app/plugins/tray/tray_spec.h"
#include "app/providers/actions/tray_port.h"

#include <functional>

namespace l10n {
class AppLocalizations;
}

namespace plugins {

class Tray;

// What the tray menu's entries do. Each starts its work and returns at once.
struct TrayMenuCommands {
    std::function<void()> showWindow;
    std::function<void()> toggleRunning;
    std::function<void(models::Mode)> changeMode;
    std::function<void()> updateTun;
    std::function<void()> updateSystemProxy;
    std::function<void()> updateAutoLaunch;
    std::function<void()> copyProxyEnv;
    std::function<void()> requestExit;
};

// The application's tray: turns the tray state into the icon, tooltip and menu, in the
// interface language of the moment. Once shut down it stays hidden whatever later updates ask.
class AppTray final : public providers::TrayPort {
public:
    // Whether the built-in panel configuration is enabled; the panel has no direct mode.
    using PanelEnabled = std::function<bool()>;

    // `words` outlives the tray.
    AppTray(Tray& tray, TrayMenuCommands commands, const l10n::AppLocalizations& words,
            PanelEnabled panelEnabled);

    QCoro::Task<void> update(models::TrayState state, models::Traffic traffic,
                             reactive::Container& container) override;
    QCoro::Task<void> hide() override;
    [[nodiscard]] bool isShown() const override;

    [[nodiscard]] TraySpec spec(const models::TrayState& state,
                                const l10n::AppLocalizations& messages) const;

    // "assets/images/tray/windows/status_N.ico": N is 4 in safe mode, 1 while the proxy is not
    // active (stopped, or started but suspended), 2 running, 3 running with TUN.
    [[nodiscard]] static TrayIcon iconFor(const models::TrayState& state);

private:
    [[nodiscard]] std::vector<TrayMenuItem> menu(const models::TrayState& state,
                                                 const l10n::AppLocalizations& messages) const;

    Tray& m_tray;
    TrayMenuCommands m_commands;
    const l10n::AppLocalizations& m_words;
    PanelEnabled m_panelEnabled;
    bool m_shutDown = false;
};

} // namespace plugins
