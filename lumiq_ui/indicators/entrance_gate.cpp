/*
 * Takes the motion setting first, then the enclosing routes one by one, and stops at the first
 * that calls for rest.
 */
#include "lumiq_ui/indicators/entrance_gate.h"

#include "lumiq_ui/navigation/route_context.h"

#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/modal_route.h"

namespace lumiq {

bool skipsEntrance(toolkit::BuildContext& context)
{
    if (toolkit::MediaScope::disableAnimationsOf(context))
        return true;
    for (toolkit::ModalRoute* route : enclosingRoutesOf(context)) {
        if (route->isOffstage())
            return true;
        if (route->animation().isAnimating())
            return true;
    }
    // With no enclosing route, the motion setting alone decides.
    return false;
}

} // namespace lumiq
