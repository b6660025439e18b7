#pragma once

#include "reactive/lifetime_token.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <functional>
#include <string>
#include <vector>

namespace application {

// Refreshes what falls due while the program runs: every interval after the end of the
// previous run, the steps one after another. A failing step is logged as its label,
// " ===> ", the error and the trace, and the later steps and the next run still come. At most
// one timer is pending; none after stop or destruction.
class PeriodicRefresh final {
public:
    static constexpr reactive::Milliseconds kInterval{1'200'000};

    struct Step {
        std::string label;
        std::function<QCoro::Task<void>()> run;
    };

    PeriodicRefresh(reactive::TimerService& timers, std::vector<Step> steps);

    // Arms the timer unless one is pending or a run is under way.
    void schedule();
    void stop();
    [[nodiscard]] bool isPending() const { return m_timer.isPending(); }

private:
    QCoro::Task<void> run();

    reactive::TimerService& m_timers;
    std::vector<Step> m_steps;
    reactive::TimerHandle m_timer;
    bool m_running = false;
    bool m_stopped = false;
    reactive::LifetimeToken m_lifetime;
};

} // namespace application
