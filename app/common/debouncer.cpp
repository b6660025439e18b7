#include "app/common/debouncer.h"

namespace common {

void Debouncer::call(FunctionTag tag, DeferredCall function, reactive::Milliseconds duration)
{
    cancel(tag);
    reactive::TimerHandle timer = m_timers.schedule(duration, [this, tag] { fire(tag); });
    m_pending.insert_or_assign(tag, Pending{std::move(timer), std::move(function)});
}

void Debouncer::cancel(FunctionTag tag)
{
    m_pending.erase(tag);
}

void Debouncer::fire(FunctionTag tag)
{
    auto found = m_pending.find(tag);
    if (found == m_pending.end())
        return;
    // Forgotten before it runs, so the call may debounce the same tag again.
    const DeferredCall function = std::move(found->second.function);
    m_pending.erase(found);
    function.run(tag);
}

} // namespace common
