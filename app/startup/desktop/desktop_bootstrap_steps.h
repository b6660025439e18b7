#pragma once

#include "app/startup/first_frame/bootstrap_steps.h"

#include <QString>

#include <functional>

namespace settings {
class BootGuard;
class Preferences;
} // namespace settings
namespace common {
class AutoLaunch;
} // namespace common
namespace plugins {
class WindowService;
}
namespace presentation {
class Dialogs;
}
namespace reactive {
class Container;
}

namespace startup {

class ApplicationActions;

// The first-frame initialisation's steps over the running program's actions and services.
class DesktopBootstrapSteps final : public first_frame::BootstrapSteps {
public:
    struct Parts {
        reactive::Container& container;
        ApplicationActions& actions;
        settings::Preferences& preferences;
        presentation::Dialogs& dialogs;
        settings::BootGuard& bootGuard;
        // Where downloaded updates wait to be installed.
        QString updateFolder;
        common::AutoLaunch* autoLaunch = nullptr;
        plugins::WindowService* window = nullptr;
        // Shows the disclaimer for consent; true only when the user agreed. None: nobody can
        // be asked, which counts as a refusal.
        std::function<QCoro::Task<bool>()> askConsent = {};
        // The same question in panel mode, asked in the panel's welcome dialog.
        std::function<QCoro::Task<bool>()> askPanelConsent = {};
    };

    explicit DesktopBootstrapSteps(Parts parts) : m_parts(parts) {}

    [[nodiscard]] first_frame::BootstrapSettings settings() const override;
    QCoro::Task<void> updateTray() override;
    QCoro::Task<void> autoUpdateProfiles() override;
    QCoro::Task<void> clearUpdateFiles() override;
    QCoro::Task<void> checkUpdateAutomatically() override;
    [[nodiscard]] std::optional<bool> isAutoLaunchRegistered() override;
    void setAutoLaunchRegistered(bool registered) override;
    QCoro::Task<void> showWindow() override;
    QCoro::Task<void> hideWindow() override;
    QCoro::Task<bool> isPreferencesAvailable() override;
    QCoro::Task<std::optional<bool>> confirm(std::string title, std::string text) override;
    QCoro::Task<void> recoverPreferences() override;
    QCoro::Task<void> requestExit(providers::SaveSettings save) override;
    QCoro::Task<std::optional<bool>> askDisclaimer(bool panelEnabled) override;
    void recordDisclaimerAccepted() override;
    QCoro::Task<void> showNotice(std::string title, std::string text) override;
    QCoro::Task<void> startCore() override;
    QCoro::Task<void> compileStaleRuleSets() override;
    QCoro::Task<void> startOnLaunch() override;
    void setInitialised() override;
    QCoro::Task<void> updateDueResources() override;
    QCoro::Task<void> syncMitmModules() override;
    QCoro::Task<void> markBootHealthy() override;
    void refreshLocationPermissions() override;

private:
    Parts m_parts;
};

} // namespace startup
