#include "app/providers/actions/system_action.h"

#include "app/common/common_print.h"
#include "app/core/core_service.h"
#include "app/presentation/error_text.h"
#include "app/providers/actions/clipboard_port.h"
#include "app/providers/actions/process_exit_port.h"
#include "app/providers/actions/proxy_env_command.h"
#include "app/providers/actions/system_proxy_queue_port.h"
#include "app/providers/actions/tray_port.h"
#include "app/providers/actions/window_port.h"
#include "app/providers/config_provider.h"
#include "app/providers/running_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/settings/preferences.h"

#include "app/common/common_codes.h"
#include "app/models/record/coded_failure.h"
#include "reactive/container.h"

#include <optional>

namespace providers {
namespace {

using namespace std::chrono_literals;

constexpr reactive::Milliseconds kLocalIpBlank = 300ms;

void logFailure(const std::string& prefix, models::LogLevel level)
{
    common::commonPrint().log(prefix + presentation::describeError(std::current_exception()),
                              level);
}

} // namespace

SystemAction::SystemAction(reactive::Container& container, SystemActionPorts ports)
    : m_container(container), m_ports(std::move(ports))
{}

void SystemAction::updateSystemProxy()
{
    m_container.notifier(networkSettingProvider)->update([](models::NetworkProps props) {
        props.systemProxy = !props.systemProxy;
        return props;
    });
}

void SystemAction::updateTun()
{
    m_container.notifier(patchQueltConfigProvider)
        ->updatePatchQueltConfig([](const models::PatchQueltConfig& current) {
            models::PatchQueltConfig changed = current;
            changed.tun.enable = !current.tun.enable;
            return changed;
        });
}

void SystemAction::updateAutoLaunch()
{
    m_container.notifier(appSettingProvider)->update([](models::AppSettingProps props) {
        props.autoLaunch = !props.autoLaunch;
        return props;
    });
}

void SystemAction::copyProxyEnv()
{
    m_ports.clipboard.setText(
        proxyEnvCommand(kPlatformShell, m_container.read(patchQueltConfigProvider).mixedPort));
}

QCoro::Task<void> SystemAction::updateTray()
{
    if (!m_ports.tray)
        co_return;
    const auto traffics = m_container.read(trafficsProvider);
    const models::Traffic latest = traffics.empty() ? models::Traffic{} : *traffics.view().rbegin();
    auto updating = m_ports.tray->update(m_container.read(trayStateProvider), latest, m_container);
    co_await std::move(updating);
}

QCoro::Task<void> SystemAction::updateLocalIp()
{
    const auto alive = m_lifetime.watch();
    m_container.notifier(localIpProvider)->setState(std::nullopt);
    auto waiting = m_container.timers().sleep(kLocalIpBlank);
    co_await std::move(waiting);
    if (alive.isAlive())
        m_container.notifier(localIpProvider)->setState(m_ports.localIpAddress());
}

QCoro::Task<void> SystemAction::handleClose(AllowExit allowExit)
{
    if (m_exitCoordinator)
        co_return;
    // A hidden window comes back only through the tray, and a minimised one offers no exit of its
    // own: without an icon the window's close button is the only way out.
    const auto trayShown = [this] { return m_ports.tray && m_ports.tray->isShown(); };
    if (allowExit == AllowExit::Yes &&
        (!m_container.read(appSettingProvider).minimizeOnExit || !trayShown())) {
        auto exiting = requestExit(SaveSettings::Yes);
        co_await std::move(exiting);
        co_return;
    }
    const auto alive = m_lifetime.watch();
    auto saving = saveNow();
    co_await std::move(saving);
    if (!alive.isAlive() || !m_ports.window.exists())
        co_return;
    // Without an icon to click, a hidden window would leave the process running out of reach.
    auto putting = trayShown() ? m_ports.window.hide() : m_ports.window.minimize();
    co_await std::move(putting);
}

QCoro::Task<void> SystemAction::requestExit(SaveSettings save)
{
    if (!m_exitCoordinator) {
        // Before anything turns the event loop: the core may be ending already, by the same
        // signal as the program, and its lost pipe is no failure to show.
        if (m_ports.expectCoreEnd)
            m_ports.expectCoreEnd();
        m_exitCoordinator = std::make_unique<SystemExitCoordinator>(
            m_container.timers(),
            SystemExitCoordinator::Steps{[this] { return closeWindow(); },
                                         [this] { return closeCore(); },
                                         [this] { return exitApplication(); }});
    }
    return m_exitCoordinator->run([this, save] { return prepareExit(save); });
}

QCoro::Task<void> SystemAction::savePreferencesNow()
{
    if (m_exitCoordinator)
        co_return;
    auto saving = saveNow();
    co_await std::move(saving);
}

QCoro::Task<void> SystemAction::prepareExit(SaveSettings save)
{
    std::optional<QCoro::Task<void>> saving;
    if (save == SaveSettings::Yes)
        saving.emplace(saveNow());
    auto hiding = hideTray();
    co_await std::move(hiding);
    std::optional<QCoro::Task<void>> stopping;
    if (m_ports.proxyQueue)
        stopping.emplace(m_ports.proxyQueue->stop());
    if (saving)
        co_await std::move(*saving);
    if (stopping)
        co_await std::move(*stopping);
}

QCoro::Task<void> SystemAction::hideTray()
{
    if (!m_ports.tray)
        co_return;
    try {
        auto hiding = m_ports.tray->hide();
        co_await std::move(hiding);
    } catch (...) {
        logFailure("Tray shutdown failed: ", models::LogLevel::Error);
    }
}

QCoro::Task<void> SystemAction::saveNow()
{
    const auto alive = m_lifetime.watch();
    try {
        auto capturing = captureWindowGeometry();
        co_await std::move(capturing);
        if (!alive.isAlive())
            co_return;
        auto saving = m_ports.preferences.saveConfig(
            m_container.read(configProvider).toJson(m_ports.passwordForm));
        if (!co_await std::move(saving))
            throw records::CodedFailure(common::codes::kPreferencesNotSaved,
                                        "the settings did not reach the preferences file");
    } catch (...) {
        logFailure("Preferences save failed: ", models::LogLevel::Error);
    }
}

QCoro::Task<void> SystemAction::captureWindowGeometry()
{
    if (!m_ports.window.exists())
        co_return;
    const auto alive = m_lifetime.watch();
    try {
        auto capturing = m_ports.window.captureGeometry();
        const std::optional<models::WindowProps> geometry = co_await std::move(capturing);
        if (alive.isAlive() && geometry)
            m_container.notifier(windowSettingProvider)->setState(*geometry);
    } catch (...) {
        logFailure("Window geometry capture failed: ", models::LogLevel::Warning);
    }
}

QCoro::Task<void> SystemAction::closeWindow()
{
    if (!m_ports.window.exists())
        co_return;
    auto closing = m_ports.window.close();
    co_await std::move(closing);
}

QCoro::Task<void> SystemAction::closeCore()
{
    auto closing = m_ports.closeCoreService();
    co_await std::move(closing);
    common::commonPrint().log("exit");
}

QCoro::Task<void> SystemAction::exitApplication()
{
    if (m_ports.window.exists())
        m_ports.processExit.exit(0);
    co_return;
}

} // namespace providers
