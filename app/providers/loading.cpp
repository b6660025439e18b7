#include "app/providers/loading.h"

namespace providers {

void Loading::start()
{
    if (!isMounted())
        return;
    m_stopTimer.cancel();
    m_startedAt = ref().timers().now();
    setState(true);
}

void Loading::stop()
{
    if (!isMounted())
        return;
    reactive::TimerService& timers = ref().timers();
    const std::optional<reactive::Milliseconds> startedAt = m_startedAt;
    if (!startedAt || timers.now() - *startedAt >= kMinimumBusy) {
        setState(false);
        return;
    }
    const reactive::Milliseconds remaining = kMinimumBusy - (timers.now() - *startedAt);
    m_stopTimer = timers.schedule(remaining, [this, startedAt] {
        if (m_startedAt == startedAt)
            setState(false);
    });
}

} // namespace providers
