#pragma once

#include "reactive/timer_service.h"

#include <cstdint>

namespace common {

// A callback an object keeps scheduled, with a generation counter: a callback that finds the
// generation changed since it was scheduled does nothing, so cancelling also disarms a
// callback already on its way.
struct ScheduledCallback {
    reactive::TimerHandle timer;
    std::uint64_t generation = 0;
};

// Advances the generation and cancels the pending timer.
void cancelScheduled(ScheduledCallback& scheduled);

} // namespace common
