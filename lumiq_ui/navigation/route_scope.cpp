/*
 * Wraps the child in one semantics node flagged as a container and as the scope of a route.
 */
#include "lumiq_ui/navigation/route_scope.h"

#include "toolkit/rendering/semantics_data.h"
#include "toolkit/widgets/semantics.h"

namespace lumiq {

toolkit::ComponentPtr routeScope(toolkit::ComponentPtr child)
{
    toolkit::SemanticsData scope;
    scope.isContainer = true;
    scope.scopesRoute = true;
    return std::make_shared<toolkit::Semantics>(std::move(scope), std::move(child));
}

} // namespace lumiq
