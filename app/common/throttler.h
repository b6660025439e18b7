#pragma once

#include "app/common/deferred_call.h"
#include "app/common/function_tag.h"

#include "reactive/timer_service.h"

#include <map>

namespace common {

// Whether a throttled call runs at the start of its window or at its end.
enum class ThrottleFire { AtEnd, AtStart };

// Lets at most one call per tag through in each window. Lives on the main thread.
class Throttler final {
public:
    explicit Throttler(reactive::TimerService& timers) : m_timers(timers) {}

    // Returns true when the call was swallowed because the tag's window is open. Otherwise
    // opens a window: AtStart runs the function now, AtEnd when the window closes.
    bool call(FunctionTag tag, DeferredCall function, reactive::Milliseconds window,
              ThrottleFire fire = ThrottleFire::AtEnd);

    [[nodiscard]] bool isThrottling(FunctionTag tag) const { return m_windows.contains(tag); }

private:
    reactive::TimerService& m_timers;
    std::map<FunctionTag, reactive::TimerHandle> m_windows;
};

} // namespace common
