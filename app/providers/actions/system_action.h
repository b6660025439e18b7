#pragma once

#include "app/common/local_address.h"
#include "app/models/settings/password_form.h"
#include "app/providers/actions/exit_port.h"
#include "app/providers/actions/system_exit_coordinator.h"

#include "reactive/lifetime_token.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <string>

namespace settings {
class Preferences;
} // namespace settings
namespace reactive {
class Container;
}

namespace providers {

class ClipboardPort;
class ProcessExitPort;
class SystemProxyQueuePort;
class TrayPort;
class WindowPort;

struct SystemActionPorts {
    settings::Preferences& preferences;
    models::PasswordForm passwordForm;
    WindowPort& window;
    ClipboardPort& clipboard;
    ProcessExitPort& processExit;
    // Absent until start-up made them.
    TrayPort* tray = nullptr;
    SystemProxyQueuePort* proxyQueue = nullptr;
    // Closes the core service, once however often it is asked: the lifecycle (which stops the
    // core), then the client and the crash subscription.
    std::function<QCoro::Task<void>()> closeCoreService;
    std::function<std::string()> localIpAddress = common::getLocalIpAddress;
    // Tells the core service, first thing in the exit, that the core's end is expected; nothing
    // when empty.
    std::function<void()> expectCoreEnd{};
};

// Whether closing the window may end the program.
enum class AllowExit { No, Yes };

// The system-level switches of the tray, the hot keys and the window, the copied proxy
// command, the tray refresh, the local address, and the end of the program. The switches only
// change settings; the system proxy queue and the configuration update follow them. Lives as
// long as the program.
class SystemAction final : public ExitPort {
public:
    SystemAction(reactive::Container& container, SystemActionPorts ports);
    SystemAction(const SystemAction&) = delete;
    SystemAction& operator=(const SystemAction&) = delete;

    void updateSystemProxy();
    void updateTun();
    void updateAutoLaunch();
    // Puts the command that points a shell of this platform at the mixed port on the clipboard.
    void copyProxyEnv();
    QCoro::Task<void> updateTray();
    // Shows no address for 300 ms first, so a change of network is seen to take effect.
    QCoro::Task<void> updateLocalIp();
    // Ends the program when it may and either does not minimise on close or has no tray icon
    // shown (a desktop without a notification area); otherwise saves and hides the window to the
    // tray, or minimises it where no tray icon is shown. Once the exit began it
    // does nothing, so that a close event during the exit never writes settings the exit was asked
    // not to keep.
    QCoro::Task<void> handleClose(AllowExit allowExit = AllowExit::Yes);
    // The exit sequence; later requests join the first, whatever they pass.
    QCoro::Task<void> requestExit(SaveSettings save = SaveSettings::Yes) override;
    // Saves the window geometry and the settings at once; never throws, failures are logged.
    // Does nothing once the exit began, for the same reason as handleClose.
    QCoro::Task<void> savePreferencesNow();

    // The steps of the exit sequence.
    QCoro::Task<void> closeWindow();
    // Closes the core once; "exit" is logged only when that succeeded.
    QCoro::Task<void> closeCore();
    QCoro::Task<void> exitApplication();

private:
    QCoro::Task<void> prepareExit(SaveSettings save);
    QCoro::Task<void> hideTray();
    QCoro::Task<void> saveNow();
    QCoro::Task<void> captureWindowGeometry();

    reactive::Container& m_container;
    SystemActionPorts m_ports;
    std::unique_ptr<SystemExitCoordinator> m_exitCoordinator;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
