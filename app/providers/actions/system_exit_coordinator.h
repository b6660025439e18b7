#pragma once

#include "reactive/lifetime_token.h"
#include "reactive/shared_completer.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <optional>

namespace providers {

// Ends the program at most once: the preparation, then the window, then the core, one after
// another, then the process. A failing step never stops the ones after it; the first failure
// is what every caller gets once the sequence is through. A watchdog ends the process when the
// whole sequence takes longer than the step timeout, whatever step hangs.
class SystemExitCoordinator final {
public:
    using Step = std::function<QCoro::Task<void>()>;
    struct Steps {
        Step closeWindow;
        Step closeCore;
        Step exitApplication;
    };

    static constexpr reactive::Milliseconds kStepTimeout{3000};

    SystemExitCoordinator(reactive::TimerService& timers, Steps steps,
                          reactive::Milliseconds stepTimeout = kStepTimeout);
    SystemExitCoordinator(const SystemExitCoordinator&) = delete;
    SystemExitCoordinator& operator=(const SystemExitCoordinator&) = delete;

    // The first call starts the sequence with its preparation; later calls, whatever they
    // pass, join it.
    QCoro::Task<void> run(Step prepare);

private:
    QCoro::Task<void> sequence(Step prepare);
    QCoro::Task<void> runStep(Step step);
    // The watchdog and the end of the sequence may both get here; the step runs once.
    reactive::SharedCompleter<void>& exitApplicationOnce();

    reactive::TimerService& m_timers;
    Steps m_steps;
    reactive::Milliseconds m_stepTimeout;
    std::optional<reactive::SharedCompleter<void>> m_runningExit;
    std::optional<reactive::SharedCompleter<void>> m_exitFuture;
    std::exception_ptr m_firstError;
    reactive::TimerHandle m_watchdog;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
