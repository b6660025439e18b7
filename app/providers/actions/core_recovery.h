#pragma once

#include "reactive/lifetime_token.h"
#include "reactive/subscription.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <optional>

namespace reactive {
class Container;
}

namespace providers {

class CoreAction;
class RunningSwitch;

struct CoreRecoveryPorts {
    CoreAction& core;
    RunningSwitch& running;
};

// Brings back a core that went away while the program runs. At once the running state shows
// stopped, which takes the desktop's proxy off the lost port; then the core is restarted after
// 1, 2, 4 and 8 s on the container's clock until one restart holds, and listeners that ran are
// started again unless the user switched them since. When all four fail, one error banner says
// so and the core stays disconnected until the next start or restart. A core that dies again
// soon after coming back shares the budget of the loss before; one that ran for kSteadyRun
// starts a fresh one, so a core that keeps dying is not restarted for ever. Lives as long as
// the program, on the main thread; both ports outlive it. A start the user asks for while the
// core is down, after a recovery gave up or a start at launch failed, tries again at once.
class CoreRecovery final {
public:
    static constexpr int kMaxAttempts = 4;
    static constexpr reactive::Milliseconds kFirstDelay{1'000};
    static constexpr reactive::Milliseconds kSteadyRun{60'000};

    CoreRecovery(reactive::Container& container, CoreRecoveryPorts ports);
    CoreRecovery(const CoreRecovery&) = delete;
    CoreRecovery& operator=(const CoreRecovery&) = delete;

    // The running core's session was lost. A loss while a recovery runs joins it.
    void coreLost();
    [[nodiscard]] bool isRecovering() const { return m_recovering; }

private:
    // Whether the first attempt waits its delay: not when the user asked for a start.
    enum class Wait { No, Yes };

    void startAsked();
    QCoro::Task<void> recover(Wait wait);
    QCoro::Task<void> resume();

    reactive::Container& m_container;
    CoreRecoveryPorts m_ports;
    bool m_recovering = false;
    // The core went away again while a restart was under way.
    bool m_lostAgain = false;
    int m_attempts = 0;
    std::optional<reactive::Milliseconds> m_recoveredAt;
    reactive::Subscription m_startWatch;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
