#include "app/startup/desktop/desktop_bootstrap_steps.h"

#include "app/common/network/self_update.h"
#include "app/common/system/auto_launch.h"
#include "app/plugins/window/window_service.h"
#include "app/presentation/dialogs.h"
#include "app/providers/location_permissions.h"
#include "app/providers/panel_enabled_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/settings/boot_guard.h"
#include "app/settings/preference_cache.h"
#include "app/settings/preferences.h"
#include "app/startup/desktop/application_actions.h"

#include "reactive/reactive.h"
#include "reactive/spawn.h"

namespace startup {

first_frame::BootstrapSettings DesktopBootstrapSteps::settings() const
{
    const models::AppSettingProps app = m_parts.container.read(providers::appSettingProvider);
    return {app.acceptedDisclaimerVersion, app.silentLaunch, app.autoLaunch,
            m_parts.container.read(providers::panelEnabledProvider)};
}

QCoro::Task<void> DesktopBootstrapSteps::updateTray()
{
    co_await m_parts.actions.system().updateTray();
}

QCoro::Task<void> DesktopBootstrapSteps::autoUpdateProfiles()
{
    co_await m_parts.actions.profiles().autoUpdateProfiles();
}

QCoro::Task<void> DesktopBootstrapSteps::clearUpdateFiles()
{
    network::clearUpdateDownloads(m_parts.updateFolder);
    co_return;
}

QCoro::Task<void> DesktopBootstrapSteps::checkUpdateAutomatically()
{
    co_await m_parts.actions.common().checkUpdateAutomatically();
}

std::optional<bool> DesktopBootstrapSteps::isAutoLaunchRegistered()
{
    if (!m_parts.autoLaunch)
        return std::nullopt;
    return m_parts.autoLaunch->isEnabled();
}

void DesktopBootstrapSteps::setAutoLaunchRegistered(bool registered)
{
    if (m_parts.autoLaunch)
        m_parts.autoLaunch->updateStatus(registered);
}

QCoro::Task<void> DesktopBootstrapSteps::showWindow()
{
    if (m_parts.window)
        co_await m_parts.window->show();
}

QCoro::Task<void> DesktopBootstrapSteps::hideWindow()
{
    if (m_parts.window)
        co_await m_parts.window->hide();
}

QCoro::Task<bool> DesktopBootstrapSteps::isPreferencesAvailable()
{
    co_return co_await m_parts.preferences.isAvailable();
}

QCoro::Task<std::optional<bool>> DesktopBootstrapSteps::confirm(std::string title, std::string text)
{
    presentation::Confirmation confirmation;
    confirmation.message = std::move(text);
    confirmation.title = std::move(title);
    co_return co_await m_parts.dialogs.confirm(std::move(confirmation));
}

QCoro::Task<void> DesktopBootstrapSteps::recoverPreferences()
{
    settings::PreferenceCache* cache = co_await m_parts.preferences.cache();
    co_await cache->recover();
}

QCoro::Task<void> DesktopBootstrapSteps::requestExit(providers::SaveSettings save)
{
    co_await m_parts.actions.system().requestExit(save);
}

QCoro::Task<std::optional<bool>> DesktopBootstrapSteps::askDisclaimer(bool panelEnabled)
{
    const std::function<QCoro::Task<bool>()>& ask =
        panelEnabled ? m_parts.askPanelConsent : m_parts.askConsent;
    if (!ask)
        co_return std::nullopt;
    QCoro::Task<bool> asked = ask();
    co_return co_await std::move(asked);
}

void DesktopBootstrapSteps::recordDisclaimerAccepted()
{
    m_parts.container.notifier(providers::appSettingProvider)
        ->update([](models::AppSettingProps props) {
            props.acceptedDisclaimerVersion = 1;
            return props;
        });
}

QCoro::Task<void> DesktopBootstrapSteps::showNotice(std::string title, std::string text)
{
    co_await m_parts.dialogs.show(std::move(text), std::move(title), false);
}

QCoro::Task<void> DesktopBootstrapSteps::startCore()
{
    co_await m_parts.actions.core().startCore();
}

QCoro::Task<void> DesktopBootstrapSteps::compileStaleRuleSets()
{
    co_await m_parts.actions.ruleProviders().compileStaleRuleSets();
}

QCoro::Task<void> DesktopBootstrapSteps::startOnLaunch()
{
    co_await m_parts.actions.running().startOnLaunch();
}

void DesktopBootstrapSteps::setInitialised()
{
    m_parts.container.notifier(providers::initProvider)->setState(true);
}

QCoro::Task<void> DesktopBootstrapSteps::updateDueResources()
{
    co_await m_parts.actions.resources().updateDueResources();
}

QCoro::Task<void> DesktopBootstrapSteps::syncMitmModules()
{
    co_await m_parts.actions.mitmModules().refreshModules();
}

QCoro::Task<void> DesktopBootstrapSteps::markBootHealthy()
{
    co_await m_parts.bootGuard.markHealthy();
}

void DesktopBootstrapSteps::refreshLocationPermissions()
{
    reactive::spawn(m_parts.container.notifier(providers::locationPermissionsProvider)->check(),
                    "refreshLocationPermissions");
}

} // namespace startup
