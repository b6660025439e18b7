#pragma once

#include "app/common/deferred_call.h"
#include "app/common/function_tag.h"

#include "reactive/timer_service.h"

#include <map>

namespace common {

// Runs only the last of a burst of calls per tag, once the tag has been quiet for the
// duration. Lives on the main thread.
class Debouncer final {
public:
    static constexpr reactive::Milliseconds kDefaultDuration{600};

    explicit Debouncer(reactive::TimerService& timers) : m_timers(timers) {}

    // Replaces the tag's pending call and restarts its quiet period.
    void call(FunctionTag tag, DeferredCall function,
              reactive::Milliseconds duration = kDefaultDuration);
    // Drops the tag's pending call.
    void cancel(FunctionTag tag);

    [[nodiscard]] bool isPending(FunctionTag tag) const { return m_pending.contains(tag); }

private:
    struct Pending {
        reactive::TimerHandle timer;
        DeferredCall function;
    };

    void fire(FunctionTag tag);

    reactive::TimerService& m_timers;
    std::map<FunctionTag, Pending> m_pending;
};

} // namespace common
