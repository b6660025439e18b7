#include "app/xboard/services/update/xb_update_gate.h"

namespace xbpanel {

void XbUpdateLease::release() const
{
    if (m_gate->m_current == m_id)
        m_gate->m_current = 0;
}

std::optional<XbUpdateLease> XbUpdateGate::acquire()
{
    if (isHeld())
        return std::nullopt;
    m_current = ++m_lastId;
    return XbUpdateLease(*this, m_current);
}

} // namespace xbpanel
