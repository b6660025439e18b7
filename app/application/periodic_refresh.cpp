/*
 * Runs the steps in order from a one-shot timer, which the end of each run arms again.
 */
#include "app/application/periodic_refresh.h"

#include "reactive/failure_report.h"
#include "reactive/spawn.h"
#include "reactive/stack_trace.h"

namespace application {

PeriodicRefresh::PeriodicRefresh(reactive::TimerService& timers, std::vector<Step> steps)
    : m_timers(timers), m_steps(std::move(steps))
{}

void PeriodicRefresh::schedule()
{
    if (m_stopped || m_running || m_timer.isPending())
        return;
    m_timer = m_timers.schedule(kInterval, [this] { reactive::spawn(run(), "periodicRefresh"); });
}

void PeriodicRefresh::stop()
{
    // A run under way is not cut short: it finishes its steps, and its closing schedule() then
    // arms nothing.
    m_stopped = true;
    m_timer.cancel();
}

QCoro::Task<void> PeriodicRefresh::run()
{
    const auto alive = m_lifetime.watch();
    m_running = true;
    // The coroutine walks its own copy, so a step's callable stays valid even if the object is
    // destroyed while that step is suspended.
    const std::vector<Step> steps = m_steps;
    for (const Step& step : steps) {
        try {
            co_await step.run();
        } catch (...) {
            reactive::reportFailure(step.label, std::current_exception(),
                                    reactive::StackTrace::capture().text());
        }
        if (!alive.isAlive())
            co_return;
    }
    m_running = false;
    schedule();
}

} // namespace application
