/*
 * Spaces out calls of the callback with one pending timer, which reads the latest value when it
 * fires: with 300 ms, values at 0, 100 and 200 ms give one call at 300 ms.
 */
#include "app/widgets/page_hooks/throttled_count.h"

namespace page_hooks {

void ThrottledCount::receive(std::int64_t value)
{
    m_latest = value;
    if (m_live && !m_wait.isPending())
        startWait();
}

void ThrottledCount::pause()
{
    m_live = false;
    m_wait = {};
}

void ThrottledCount::resume()
{
    if (m_live)
        return;
    m_live = true;
    // With nothing received, or the latest already shown, there is nothing to wait for.
    if (m_latest && m_latest != m_shown)
        startWait();
}

void ThrottledCount::startWait()
{
    m_wait = m_timers.schedule(m_interval, [this] {
        if (!m_live || !m_latest)
            return;
        m_shown = m_latest;
        if (m_show)
            m_show(*m_latest);
    });
}

} // namespace page_hooks
