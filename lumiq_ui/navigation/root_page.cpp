/*
 * Builds a page route whose builder holds its own pointer to the child, so the route does not
 * depend on the RootPage afterwards.
 */
#include "lumiq_ui/navigation/root_page.h"

#include "lumiq_ui/navigation/route_scope.h"

namespace lumiq {

std::shared_ptr<toolkit::PageRoute> RootPage::createRoute() const
{
    return std::make_shared<toolkit::PageRoute>(
        [child = m_child](toolkit::BuildContext&) { return routeScope(child); }, m_options);
}

} // namespace lumiq
