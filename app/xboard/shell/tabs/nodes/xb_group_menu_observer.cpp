/*
 * Tracks the routes open over the pages, reporting true on every push and, on leaving, whether any
 * remain.
 */
#include "app/xboard/shell/tabs/nodes/xb_group_menu_observer.h"

namespace xbpanel {

void XbGroupMenuObserver::didPush(toolkit::Route& route)
{
    m_open.insert(&route);
    if (m_onChanged)
        m_onChanged(true);
}

void XbGroupMenuObserver::didLeave(toolkit::Route& route)
{
    // A route not in the set sends no report.
    if (m_open.erase(&route) == 0)
        return;
    if (m_onChanged)
        m_onChanged(isOpen());
}

} // namespace xbpanel
