/*
 * Finds the modal route around a context, keeps a weak reference to it, and locks that reference
 * afresh for each query or pop, so a handle held across a wait does not prolong the route's life.
 */
#include "app/xboard/shell/sheets/xb_sheet_route.h"

#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"

namespace xbpanel {

XbSheetRoute XbSheetRoute::of(toolkit::BuildContext& context)
{
    XbSheetRoute handle;
    if (toolkit::ModalRoute* route = toolkit::ModalRoute::of(context))
        handle.m_route = route->weak_from_this();
    return handle;
}

bool XbSheetRoute::isShown() const
{
    // An empty or expired handle locks to null and reads as not shown.
    const std::shared_ptr<toolkit::Route> route = m_route.lock();
    return route && route->isCurrent() && route->isActive();
}

void XbSheetRoute::close() const
{
    const std::shared_ptr<toolkit::Route> route = m_route.lock();
    if (route && route->isCurrent() && route->navigator())
        route->navigator()->pop();
}

} // namespace xbpanel
