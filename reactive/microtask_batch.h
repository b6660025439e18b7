#pragma once

namespace reactive {

// While a batch lasts, the main thread's microtask queue is drained as the outermost batch ends
// rather than on the next turn of the event loop. For work that hands out results and returns to
// the loop right after, such as a socket's read: the waiters it wakes then resume without a
// wake-up and a turn of the loop of their own, still after the work and in the order they were
// posted. Main thread only.
class MicrotaskBatch final {
public:
    MicrotaskBatch();
    ~MicrotaskBatch();
    MicrotaskBatch(const MicrotaskBatch&) = delete;
    MicrotaskBatch& operator=(const MicrotaskBatch&) = delete;
};

} // namespace reactive
