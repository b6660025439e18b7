/*
 * Moves the proxy's two subscriptions from the old parent to the new one, then notifies its own
 * listeners only of what differs.
 */
#include "toolkit/scheduler/proxy_animation.h"

namespace toolkit {

void ProxyAnimation::setParent(Animation<double>* parent)
{
    if (parent == m_parent)
        return;
    const double oldValue = value();
    if (m_parent) {
        // Saved while the parent is still set, because value() and status() fall back on these
        // once it is null.
        m_heldValue = m_parent->value();
        m_heldStatus = m_parent->status();
        m_parent->removeListener(m_parentListener);
        m_parent->removeStatusListener(m_parentStatusListener);
    }
    m_parent = parent;
    if (m_parent) {
        m_parentListener = m_parent->addListener([this] { m_listeners.notify(); });
        m_parentStatusListener = m_parent->addStatusListener([this] { reportStatus(); });
    }
    if (value() != oldValue)
        m_listeners.notify();
    if (status() != m_reportedStatus)
        reportStatus();
}

void ProxyAnimation::reportStatus()
{
    m_reportedStatus = status();
    m_statusListeners.notify();
}

} // namespace toolkit
