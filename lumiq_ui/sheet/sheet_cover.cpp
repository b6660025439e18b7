/*
 * Gives a route one lasting proxy animation for its cover, held in a table keyed by the route's
 * address. Readers look the proxy up by route or by climbing from a build context, and a sheet
 * route drives it by making its own animation the proxy's parent. Readers therefore keep the same
 * animation object while sheets above come and go.
 */
#include "lumiq_ui/sheet/sheet_cover.h"

#include "lumiq_ui/navigation/route_context.h"

#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"

#include <algorithm>
#include <map>

namespace lumiq {
namespace {

toolkit::StoppedAnimation& uncovered()
{
    static toolkit::StoppedAnimation animation(0.0, toolkit::AnimationStatus::Dismissed);
    return animation;
}

// The routes' covers, by route; a cover goes with its route.
struct CoverEntry {
    std::weak_ptr<const toolkit::Route> route;
    std::shared_ptr<toolkit::ProxyAnimation> cover;
};

// Never destroyed: covers left at exit must not reach back into animations already gone.
std::map<const toolkit::Route*, CoverEntry>& covers()
{
    static auto* table = new std::map<const toolkit::Route*, CoverEntry>();
    return *table;
}

std::shared_ptr<toolkit::ProxyAnimation> coverOf(const toolkit::Route& route)
{
    auto& table = covers();
    // Swept before the lookup: a new route can be allocated at the address of a destroyed one and
    // would otherwise inherit its cover.
    std::erase_if(table, [](const auto& entry) { return entry.second.route.expired(); });
    auto [at, made] = table.try_emplace(&route);
    if (made) {
        at->second.route = route.weak_from_this();
        at->second.cover = std::make_shared<toolkit::ProxyAnimation>();
        at->second.cover->setParent(&uncovered());
    }
    return at->second.cover;
}

} // namespace

// The reference holds while the route lives, since the table drops an entry once its route has
// expired.
toolkit::Animation<double>& coverAnimationOfRoute(const toolkit::Route& route)
{
    return *coverOf(route);
}

toolkit::Animation<double>& coverAnimationOf(toolkit::BuildContext& context)
{
    toolkit::BuildContext* at = &context;
    while (at) {
        toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(*at);
        if (!route)
            break;
        toolkit::NavigatorState* navigator = route->navigator();
        if (!navigator || !SheetPagesNavigator::holds(*navigator))
            return coverAnimationOfRoute(*route);
        // A page of a sheet is covered as the route that shows the sheet is.
        at = &navigator->context();
    }
    return uncovered();
}

toolkit::Route* SheetCoverRoute::routeBelow(const toolkit::Route& route)
{
    toolkit::NavigatorState* navigator = route.navigator();
    if (!navigator)
        return nullptr;
    const auto& history = navigator->history();
    const auto at =
        std::find_if(history.begin(), history.end(),
                     [&route](const toolkit::RoutePtr& entry) { return entry.get() == &route; });
    // A route that is first in the history, or not in it, has none below.
    return at != history.end() && at != history.begin() ? std::prev(at)->get() : nullptr;
}

SheetCoverRoute::~SheetCoverRoute()
{
    releaseCover();
}

void SheetCoverRoute::coverPrevious(const toolkit::Route* previous, toolkit::Animation<double>& own)
{
    releaseCover();
    if (!previous)
        return;
    m_cover = coverOf(*previous);
    m_own = &own;
    m_cover->setParent(&own);
}

void SheetCoverRoute::releaseCover()
{
    // Another sheet may have taken over the same cover since; its parent is then no longer this
    // route's animation and must be left in place.
    if (m_cover && m_cover->parent() == m_own)
        m_cover->setParent(&uncovered());
    m_cover.reset();
    m_own = nullptr;
}

} // namespace lumiq
