/*
 * Accepts a press only while no timer from an earlier one is pending.
 */
#include "app/xboard/view_models/xb_press_lock.h"

namespace xbpanel {

bool XbPressLock::tryPress()
{
    if (m_window.isPending())
        return false;
    m_window = m_timers.schedule(kWindow, [] {});
    return true;
}

} // namespace xbpanel
