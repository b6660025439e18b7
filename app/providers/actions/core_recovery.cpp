#include "app/providers/actions/core_recovery.h"

#include "app/common/common_print.h"
#include "app/core/core_codes.h"
#include "app/core/desktop/desktop_core_failure.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"
#include "app/presentation/guarded_run.h"
#include "app/providers/actions/core_action.h"
#include "app/providers/actions/running_switch.h"
#include "app/providers/derived_config.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/runtime_holders.h"

#include "reactive/container.h"
#include "reactive/failure_report.h"
#include "reactive/spawn.h"

#include <string>
#include <utility>

namespace providers {
namespace {

// The program is ending and has closed the core for good: nothing is left to recover.
bool isLifecycleClosed(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const core::DesktopCoreFailure& closed) {
        return closed.code() == core::codes::kLifecycleClosed.code;
    } catch (...) {
        return false;
    }
}

} // namespace

CoreRecovery::CoreRecovery(reactive::Container& container, CoreRecoveryPorts ports)
    : m_container(container), m_ports(ports)
{
    m_startWatch = container.listen(isStartProvider, [this](const bool*, const bool& started) {
        if (started)
            startAsked();
    });
}

void CoreRecovery::startAsked()
{
    // Without a core the start would wait for a connection that never comes and fall back
    // without a word; the user asking for it is the best moment to try again.
    if (m_recovering || m_container.read(coreStatusProvider) != models::CoreStatus::Disconnected)
        return;
    m_attempts = 0;
    m_recovering = true;
    reactive::spawn(recover(Wait::No), "recoverCore");
}

void CoreRecovery::coreLost()
{
    m_ports.running.coreLost();
    if (m_recovering) {
        // The restart under way may have brought up the core that has just gone again.
        m_lostAgain = true;
        return;
    }
    const reactive::Milliseconds now = m_container.timers().now();
    if (!m_recoveredAt || now - *m_recoveredAt >= kSteadyRun)
        m_attempts = 0;
    m_recovering = true;
    reactive::spawn(recover(Wait::Yes), "recoverCore");
}

QCoro::Task<void> CoreRecovery::recover(Wait wait)
{
    const auto alive = m_lifetime.watch();
    std::exception_ptr failure;
    while (m_attempts < kMaxAttempts) {
        if (wait == Wait::Yes || m_attempts > 0) {
            auto waiting = m_container.timers().sleep(kFirstDelay * (1 << m_attempts));
            co_await std::move(waiting);
            if (!alive.isAlive())
                co_return;
        }
        ++m_attempts;
        m_lostAgain = false;
        failure = nullptr;
        try {
            auto restarting = m_ports.core.restartCore();
            co_await std::move(restarting);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive.isAlive())
            co_return;
        if (failure && isLifecycleClosed(failure)) {
            m_recovering = false;
            co_return;
        }
        if (!failure && !m_lostAgain) {
            m_recovering = false;
            m_recoveredAt = m_container.timers().now();
            auto resuming = resume();
            co_await std::move(resuming);
            co_return;
        }
        common::commonPrint().log("Core restart " + std::to_string(m_attempts) + " of " +
                                      std::to_string(kMaxAttempts) + " failed: " +
                                      (failure ? reactive::describeError(failure)
                                               : std::string("the core went away again")),
                                  models::LogLevel::Warning);
    }
    m_recovering = false;
    presentation::Dialogs& dialogs = dialogsOf(m_container);
    const std::string reason =
        failure ? presentation::localizedErrorText(failure, dialogs.words(), dialogs.coreStart())
                : dialogs.words().coreStoppedTip();
    dialogs.showBanner(dialogs.words().coreRestartFailedTip(reason),
                       presentation::BannerLevel::Error);
}

QCoro::Task<void> CoreRecovery::resume()
{
    presentation::Dialogs& dialogs = dialogsOf(m_container);
    auto resuming = presentation::guardedRun(m_ports.running.resumeAfterLostCore(), dialogs);
    co_await std::move(resuming);
}

} // namespace providers
