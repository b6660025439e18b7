#pragma once

#include "app/core/desktop/desktop_core_lifecycle.h"
#include "app/enum/app_state_enums.h"

#include "reactive/lifetime_token.h"
#include "reactive/shared_completer.h"

#include <QString>

#include <QCoroTask>

#include <optional>

namespace reactive {
class Container;
}

namespace providers {

class ProfileApplier;
class ProxiesPort;
class RunningSwitch;

struct CoreActionPorts {
    ProfileApplier& applier;
    RunningSwitch& running;
    ProxiesPort& proxies;
    // The core's data folder, and the program's geo data copied there for a fresh core.
    QString homeDir;
    QString assetDataDir;
};

// The core process as a whole: started once with the application, restarted on request, told
// about network changes. After every start or restart it brings the core up to date: a fresh
// core is initialised, a reused one has its groups and providers read back. Lives as long as
// the program.
class CoreAction final {
public:
    CoreAction(reactive::Container& container, CoreActionPorts ports);
    CoreAction(const CoreAction&) = delete;
    CoreAction& operator=(const CoreAction&) = delete;

    // Never throws: a failure shows as a banner and leaves the core disconnected.
    QCoro::Task<void> startCore();
    // The result of the re-apply that follows the restart; false when a newer lifecycle request
    // superseded it. A request during a restart joins it and makes it re-apply once more, so
    // restarts never overlap.
    QCoro::Task<bool> restartCore();
    // For a setup run whose TUN authorisation needs the core back through the helper. During a
    // restart the run may be that restart's own re-apply, which the restart awaits, so it only
    // marks the restart to go round once more (another lifecycle restart, then another
    // re-apply) and answers true at once; otherwise it is restartCore.
    QCoro::Task<bool> handOffRestart();
    // Only while connected; a failure is only logged.
    QCoro::Task<void> reportNetworkChange();
    QCoro::Task<void> crashCore();

private:
    enum class StatusFirst { No, Yes };

    QCoro::Task<bool> restart();
    // False when a newer lifecycle request superseded it.
    QCoro::Task<bool> restartLifecycle();
    QCoro::Task<bool> reapply();
    QCoro::Task<bool> handleLifecycleResult(core::CoreLifecycleResult result,
                                            StatusFirst statusFirst);
    QCoro::Task<void> afterCoreConnected();
    void setStatus(models::CoreStatus status);

    reactive::Container& m_container;
    CoreActionPorts m_ports;
    int m_restartCount = 0;
    bool m_restartAgain = false;
    std::optional<reactive::SharedCompleter<bool>> m_runningRestart;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
