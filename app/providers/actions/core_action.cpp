/*
 * Starts and restarts the core, tells it of network changes and mirrors its condition in
 * coreStatusProvider. Start and restart both hand their result to handleLifecycleResult, which
 * brings a connected core up through afterCoreConnected. Restart requests share one run:
 * m_runningRestart holds the completer that callers wait on, m_restartCount counts the requests
 * and m_restartAgain asks for another full restart. The loop in restart goes on until neither of
 * the last two shows anything new.
 */
#include "app/providers/actions/core_action.h"

#include "app/common/common_print.h"
#include "app/core/core_failure_levels.h"
#include "app/core/core_handler_interface.h"
#include "app/core/core_setup_calls.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"
#include "app/providers/actions/profile_applier.h"
#include "app/providers/actions/proxies_port.h"
#include "app/providers/actions/running_switch.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/external_providers.h"
#include "app/providers/runtime_holders.h"

#include "reactive/container.h"
#include "reactive/failure_report.h"
#include "reactive/spawn.h"

#include <utility>

namespace providers {
namespace {

// Passes the task's value or its exception to the completer, so that callers who joined the
// restart get an answer either way.
QCoro::Task<void> settle(reactive::SharedCompleter<bool> done, QCoro::Task<bool> task)
{
    try {
        const bool result = co_await std::move(task);
        done.complete(result);
    } catch (...) {
        done.fail(std::current_exception());
    }
}

} // namespace

CoreAction::CoreAction(reactive::Container& container, CoreActionPorts ports)
    : m_container(container), m_ports(std::move(ports))
{}

QCoro::Task<void> CoreAction::startCore()
{
    const auto alive = m_lifetime.watch();
    setStatus(models::CoreStatus::Connecting);
    std::exception_ptr failure;
    try {
        auto starting = coreHandlerOf(m_container).start();
        const core::CoreLifecycleResult result = co_await std::move(starting);
        if (!alive.isAlive())
            co_return;
        auto handled = handleLifecycleResult(result, StatusFirst::No);
        co_await std::move(handled);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || !alive.isAlive())
        co_return;
    setStatus(models::CoreStatus::Disconnected);
    // The banner gives the user a sentence; what actually failed goes to the log.
    common::commonPrint().log("startCore ===> " + reactive::describeError(failure),
                              models::LogLevel::Warning);
    dialogsOf(m_container)
        .showBanner(presentation::localizedErrorText(failure, dialogsOf(m_container).words(),
                                                     dialogsOf(m_container).coreStart()),
                    presentation::BannerLevel::Error);
}

QCoro::Task<bool> CoreAction::restartCore()
{
    // Counted for a joining caller too: the change in the count is what tells the running restart
    // to re-apply once more.
    ++m_restartCount;
    if (!m_runningRestart || m_runningRestart->isCompleted()) {
        // Marked as running before it starts: its own re-apply may already ask for it.
        reactive::SharedCompleter<bool> running;
        m_runningRestart = running;
        // Spawned and not awaited, so the run does not hang on the caller that happened to begin
        // it.
        reactive::spawn(settle(running, restart()), "restartCore");
    }
    return m_runningRestart->future();
}

QCoro::Task<bool> CoreAction::handOffRestart()
{
    // Answers true at once and does not wait for the running restart: a caller inside that
    // restart's own re-apply would otherwise wait for itself. Unlike a joining restartCore, it
    // asks for the core to be restarted again, not just for a re-apply.
    if (m_runningRestart && !m_runningRestart->isCompleted()) {
        m_restartAgain = true;
        ++m_restartCount;
        co_return true;
    }
    auto restarting = restartCore();
    co_return co_await std::move(restarting);
}

QCoro::Task<bool> CoreAction::restart()
{
    const auto alive = m_lifetime.watch();
    try {
        m_restartAgain = true;
        bool answer = false;
        int seen = 0;
        // A request that joined this restart while it re-applied makes it re-apply once more.
        do {
            // Cleared before the wait, so that a request arriving during the restart sets it anew
            // and is not lost. The first pass finds it set just above.
            if (std::exchange(m_restartAgain, false)) {
                auto restarting = restartLifecycle();
                if (!co_await std::move(restarting))
                    co_return false;
            }
            // Noted before the re-apply, which covers the requests made so far. If the count is 1
            // here and restartCore joins during the re-apply, 2 differs from 1 and the loop
            // re-applies without restarting the core; after handOffRestart the flag is set as
            // well, and the core is restarted first.
            seen = m_restartCount;
            auto applying = reapply();
            answer = co_await std::move(applying);
        } while (alive.isAlive() && (m_restartCount != seen || m_restartAgain));
        co_return answer;
    } catch (...) {
        if (alive.isAlive())
            setStatus(models::CoreStatus::Disconnected);
        throw;
    }
}

QCoro::Task<bool> CoreAction::restartLifecycle()
{
    const auto alive = m_lifetime.watch();
    setStatus(models::CoreStatus::Connecting);
    auto restarting = coreHandlerOf(m_container).restart();
    const core::CoreLifecycleResult result = co_await std::move(restarting);
    if (!alive.isAlive())
        co_return false;
    auto handled = handleLifecycleResult(result, StatusFirst::Yes);
    co_return co_await std::move(handled);
}

// A proxy that is on is started again, with initialisation; otherwise the profile is applied by
// force, without starting the proxy.
QCoro::Task<bool> CoreAction::reapply()
{
    if (m_container.read(isStartProvider))
        return m_ports.running.setRunning(RunIntent::Start, Initialize::Yes);
    ApplyRequest request;
    request.force = Force::Yes;
    return m_ports.applier.applyProfile(std::move(request));
}

QCoro::Task<bool> CoreAction::handleLifecycleResult(core::CoreLifecycleResult result,
                                                    StatusFirst statusFirst)
{
    // The status is left as it is. For a restart, this false also ends the run without a re-apply.
    if (result.outcome == core::CoreLifecycleOutcome::Superseded)
        co_return false;
    const auto alive = m_lifetime.watch();
    // A restart shows Connected before the core is brought up, a plain start only afterwards, so a
    // failure while bringing it up never follows a Connected status there.
    if (statusFirst == StatusFirst::Yes)
        setStatus(models::CoreStatus::Connected);
    auto bringingUp = afterCoreConnected();
    co_await std::move(bringingUp);
    if (alive.isAlive() && statusFirst == StatusFirst::No)
        setStatus(models::CoreStatus::Connected);
    co_return true;
}

QCoro::Task<void> CoreAction::afterCoreConnected()
{
    const auto alive = m_lifetime.watch();
    auto asking = coreHandlerOf(m_container).coreInitialized();
    const bool initialized = co_await std::move(asking);
    if (!alive.isAlive())
        co_return;
    // A core that is not initialised yet is only initialised; one that already is has its groups
    // and providers read again.
    if (!initialized) {
        auto initializing =
            core::initializeCore(coreHandlerOf(m_container), m_ports.homeDir, m_ports.assetDataDir,
                                 m_container.read(versionProvider));
        co_await std::move(initializing);
        co_return;
    }
    auto groups = m_ports.proxies.updateGroups();
    co_await std::move(groups);
    if (!alive.isAlive())
        co_return;
    auto providers = m_container.notifier(providersProvider)->refresh();
    co_await std::move(providers);
}

QCoro::Task<void> CoreAction::reportNetworkChange()
{
    // A change that comes while the core is not connected is dropped, not kept for later.
    if (m_container.read(coreStatusProvider) != models::CoreStatus::Connected)
        co_return;
    std::exception_ptr failure;
    try {
        auto reporting = coreHandlerOf(m_container).networkChanged();
        co_await std::move(reporting);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        common::commonPrint().log("reportNetworkChange error: " +
                                      presentation::describeError(failure),
                                  core::coreFailureLogLevel(failure));
}

QCoro::Task<void> CoreAction::crashCore()
{
    return coreHandlerOf(m_container).coreCrash();
}

void CoreAction::setStatus(models::CoreStatus status)
{
    m_container.notifier(coreStatusProvider)->setState(status);
}

} // namespace providers
