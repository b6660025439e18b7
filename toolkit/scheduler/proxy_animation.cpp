#include "toolkit/scheduler/proxy_animation.h"

namespace toolkit {

void ProxyAnimation::setParent(Animation<double>* parent)
{
    if (parent == m_parent)
        return;
    const double oldValue = value();
    const AnimationStatus oldStatus = status();
    if (m_parent) {
        m_heldValue = m_parent->value();
        m_heldStatus = m_parent->status();
        m_parent->removeListener(m_parentListener);
        m_parent->removeStatusListener(m_parentStatusListener);
    }
    m_parent = parent;
    if (m_parent) {
        m_parentListener = m_parent->addListener([this] { m_listeners.notify(); });
        m_parentStatusListener =
            m_parent->addStatusListener([this] { m_statusListeners.notify(); });
    }
    if (value() != oldValue)
        m_listeners.notify();
    if (status() != oldStatus)
        m_statusListeners.notify();
}

} // namespace toolkit
