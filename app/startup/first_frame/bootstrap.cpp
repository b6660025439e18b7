#include "app/startup/first_frame/bootstrap.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/global_state.h"
#include "app/settings/disclaimer_acceptance.h"
#include "app/startup/first_frame/bootstrap_steps.h"

#include "reactive/spawn.h"

namespace first_frame {

Bootstrap::Bootstrap(BootstrapSteps& steps, providers::GlobalState& global)
    : m_steps(steps), m_global(global)
{}

QCoro::Task<void> Bootstrap::initOnce()
{
    if (m_global.bootstrapFinished)
        co_return;
    co_await init();
    m_global.bootstrapFinished = true;
}

QCoro::Task<void> Bootstrap::init()
{
    const BootstrapSettings settings = m_steps.settings();
    reactive::spawn(m_steps.updateTray(), "updateTray");
    if (!settings.panelEnabled)
        reactive::spawn(m_steps.clearUpdateFiles(), "clearUpdateFiles");
    const std::optional<bool> registered = m_steps.isAutoLaunchRegistered();
    if (registered && *registered != settings.autoLaunch)
        m_steps.setAutoLaunchRegistered(settings.autoLaunch);
    if (settings.silentLaunch)
        reactive::spawn(m_steps.hideWindow(), "hideWindow");
    else
        reactive::spawn(m_steps.showWindow(), "showWindow");
    co_await checkPreferences();
    if (!co_await passDisclaimer())
        co_return;
    // Both go out to the network, which nothing may do before the user agreed.
    reactive::spawn(m_steps.autoUpdateProfiles(), "autoUpdateProfiles");
    if (!settings.panelEnabled)
        reactive::spawn(m_steps.checkUpdateAutomatically(), "checkUpdateAutomatically");
    co_await showBootRecoveryNotice();
    co_await m_steps.startCore();
    // Before the first profile the core reads, so that it reads rule sets compiled from theirs.
    co_await m_steps.compileStaleRuleSets();
    co_await m_steps.startOnLaunch();
    m_steps.setInitialised();
    reactive::spawn(m_steps.updateDueResources(), "updateDueResources");
    reactive::spawn(m_steps.syncMitmModules(), "syncMitmModules");
    co_await m_steps.markBootHealthy();
    m_steps.refreshLocationPermissions();
}

QCoro::Task<void> Bootstrap::checkPreferences()
{
    if (co_await m_steps.isPreferencesAvailable())
        co_return;
    const l10n::AppLocalizations& words = m_global.dialogs().words();
    // The damaged file is moved aside rather than deleted, so that what it held can still be
    // looked at; the exit follows either way, without saving over it.
    if (co_await m_steps.confirm(words.tip(), words.cacheCorrupt()) == true)
        co_await m_steps.recoverPreferences();
    co_await m_steps.requestExit(providers::SaveSettings::No);
}

QCoro::Task<bool> Bootstrap::passDisclaimer()
{
    const BootstrapSettings settings = m_steps.settings();
    if (settings.acceptedDisclaimerVersion >= 1)
        co_return true;
    bool accepted = false;
    if (!settings.panelEnabled && settings::disclaimerAcceptedByEnvironment())
        accepted = true;
    else
        accepted = co_await m_steps.askDisclaimer(settings.panelEnabled) == true;
    if (!accepted) {
        co_await m_steps.requestExit(providers::SaveSettings::Yes);
        co_return false;
    }
    m_steps.recordDisclaimerAccepted();
    co_return true;
}

QCoro::Task<void> Bootstrap::showBootRecoveryNotice()
{
    switch (m_bootDecision.recovery) {
    case settings::BootRecovery::None:
        co_return;
    }
}

} // namespace first_frame
