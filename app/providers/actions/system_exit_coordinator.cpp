#include "app/providers/actions/system_exit_coordinator.h"

namespace providers {

SystemExitCoordinator::SystemExitCoordinator(reactive::TimerService& timers, Steps steps,
                                             reactive::Milliseconds stepTimeout)
    : m_timers(timers), m_steps(std::move(steps)), m_stepTimeout(stepTimeout)
{}

QCoro::Task<void> SystemExitCoordinator::run(Step prepare)
{
    if (!m_runningExit)
        m_runningExit = reactive::SharedCompleter<void>::start(sequence(std::move(prepare)));
    return m_runningExit->future();
}

QCoro::Task<void> SystemExitCoordinator::sequence(Step prepare)
{
    const auto alive = m_lifetime.watch();
    // Its failure has nobody to go to: the process is to end either way.
    m_watchdog = m_timers.schedule(m_stepTimeout, [this] { (void)exitApplicationOnce(); });
    for (Step* step : {&prepare, &m_steps.closeWindow, &m_steps.closeCore}) {
        auto running = runStep(*step);
        co_await std::move(running);
        if (!alive.isAlive())
            co_return;
    }
    m_watchdog.cancel();
    auto exiting = runStep([this] { return exitApplicationOnce().future(); });
    co_await std::move(exiting);
    if (alive.isAlive() && m_firstError)
        std::rethrow_exception(m_firstError);
}

QCoro::Task<void> SystemExitCoordinator::runStep(Step step)
{
    const auto alive = m_lifetime.watch();
    try {
        auto running = step();
        co_await std::move(running);
    } catch (...) {
        if (alive.isAlive() && !m_firstError)
            m_firstError = std::current_exception();
    }
}

reactive::SharedCompleter<void>& SystemExitCoordinator::exitApplicationOnce()
{
    if (!m_exitFuture)
        m_exitFuture = reactive::SharedCompleter<void>::start(m_steps.exitApplication());
    return *m_exitFuture;
}

} // namespace providers
