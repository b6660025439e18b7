#pragma once

#include "reactive/lifetime_token.h"

#include <deque>
#include <functional>

namespace reactive {

// Callbacks that run soon after the current work but before anything else the event loop has
// waiting: the queue is drained once per turn of the event loop, including tasks posted while it
// drains. A task that throws is reported (failure_report.h) and the rest still run. Main thread
// only.
class MicrotaskQueue final {
public:
    MicrotaskQueue() = default;
    MicrotaskQueue(const MicrotaskQueue&) = delete;
    MicrotaskQueue& operator=(const MicrotaskQueue&) = delete;
    ~MicrotaskQueue() = default;

    void post(std::function<void()> task);
    // Runs every queued task now; tests use it instead of spinning the event loop.
    void drain();
    [[nodiscard]] std::size_t pendingCount() const { return m_tasks.size(); }

    // The queue of the application's main thread.
    static MicrotaskQueue& main();

private:
    std::deque<std::function<void()>> m_tasks;
    bool m_drainRequested = false;
    LifetimeToken m_lifetime;
};

} // namespace reactive
