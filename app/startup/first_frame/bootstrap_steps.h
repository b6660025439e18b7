#pragma once

#include "app/providers/actions/exit_port.h"

#include <QCoroTask>

#include <optional>
#include <string>

namespace first_frame {

// The settings the first-frame initialisation reads, at the moment it reads them.
struct BootstrapSettings {
    std::int64_t acceptedDisclaimerVersion = 0;
    bool silentLaunch = false;
    bool autoLaunch = false;
    bool panelEnabled = false;
};

// What the first-frame initialisation does at each step; the desktop's steps reach the
// actions, tests record. A step that throws stops the initialisation when it is awaited and is
// reported by its own part otherwise.
class BootstrapSteps {
public:
    virtual ~BootstrapSteps() = default;

    [[nodiscard]] virtual BootstrapSettings settings() const = 0;

    virtual QCoro::Task<void> updateTray() = 0;
    virtual QCoro::Task<void> autoUpdateProfiles() = 0;
    virtual QCoro::Task<void> clearUpdateFiles() = 0;
    virtual QCoro::Task<void> checkUpdateAutomatically() = 0;
    // None where the platform offers no start at sign-in.
    [[nodiscard]] virtual std::optional<bool> isAutoLaunchRegistered() = 0;
    virtual void setAutoLaunchRegistered(bool registered) = 0;
    virtual QCoro::Task<void> showWindow() = 0;
    virtual QCoro::Task<void> hideWindow() = 0;

    virtual QCoro::Task<bool> isPreferencesAvailable() = 0;
    // A confirmation dialog; none when dismissed.
    virtual QCoro::Task<std::optional<bool>> confirm(std::string title, std::string text) = 0;
    // Moves the unreadable preferences file aside, keeping it for inspection.
    virtual QCoro::Task<void> recoverPreferences() = 0;
    virtual QCoro::Task<void> requestExit(providers::SaveSettings save) = 0;

    // The disclaimer page (panel off) or the panel's welcome dialog (panel on); none when it
    // was closed without an answer or cannot be shown.
    virtual QCoro::Task<std::optional<bool>> askDisclaimer(bool panelEnabled) = 0;
    virtual void recordDisclaimerAccepted() = 0;
    // A message dialog that tapping outside does not dismiss.
    virtual QCoro::Task<void> showNotice(std::string title, std::string text) = 0;

    virtual QCoro::Task<void> startCore() = 0;
    // Compiles again the rule sets a killed run left without a compiled file of their text;
    // needs the started core.
    virtual QCoro::Task<void> compileStaleRuleSets() = 0;
    virtual QCoro::Task<void> startOnLaunch() = 0;
    virtual void setInitialised() = 0;
    virtual QCoro::Task<void> updateDueResources() = 0;
    virtual QCoro::Task<void> syncMitmModules() = 0;
    virtual QCoro::Task<void> markBootHealthy() = 0;
    virtual void refreshLocationPermissions() = 0;
};

} // namespace first_frame
