#include "helper/src/service/windows/stop_signal.h"

namespace helper {

void StopSignal::raise()
{
    {
        const std::lock_guard lock(m_mutex);
        m_raised = true;
    }
    m_changed.notify_all();
}

void StopSignal::close()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    m_changed.notify_all();
}

bool StopSignal::isRaised() const
{
    const std::lock_guard lock(m_mutex);
    return m_raised || m_closed;
}

bool StopSignal::waitFor(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [this] { return m_raised || m_closed; });
}

} // namespace helper
