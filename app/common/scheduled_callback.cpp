#include "app/common/scheduled_callback.h"

namespace common {

void cancelScheduled(ScheduledCallback& scheduled)
{
    ++scheduled.generation;
    scheduled.timer.cancel();
}

} // namespace common
