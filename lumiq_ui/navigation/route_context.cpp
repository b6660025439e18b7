/*
 * Finds which navigators and routes surround a context, treating a navigator that shows a sheet's
 * pages as part of the route that shows the sheet. `SheetPagesNavigator` places a mark above its
 * navigator, `holds` recognises that navigator through the mark's key, and the lookups use `holds`
 * to step outwards. The frame interval functions turn a refresh rate into a duration.
 */
#include "lumiq_ui/navigation/route_context.h"

#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/modal_route.h"

#include <cassert>

namespace lumiq {

namespace {

// Sits right above the navigator a sheet pages navigator shows, naming it by its key.
class SheetPagesMark final : public toolkit::InheritedComponent {
public:
    SheetPagesMark(toolkit::GlobalKey key, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_key(std::move(key))
    {}

    [[nodiscard]] const toolkit::GlobalKey& key() const { return m_key; }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent&) const override
    {
        // `holds` looks the key up on each call, so dependents need no rebuild when the mark
        // changes.
        return false;
    }

private:
    toolkit::GlobalKey m_key;
};

// The navigator that encloses the navigator's own place, or none.
toolkit::NavigatorState* outerNavigatorOf(toolkit::NavigatorState& navigator)
{
    if (!navigator.isMounted())
        return nullptr;
    return toolkit::Navigator::of(navigator.context());
}

} // namespace

toolkit::ComponentPtr SheetPagesNavigator::build(toolkit::BuildContext&) const
{
    return std::make_shared<SheetPagesMark>(
        m_key, std::make_shared<toolkit::Navigator>(m_options, m_key.key()));
}

bool SheetPagesNavigator::holds(toolkit::NavigatorState& navigator)
{
    if (!navigator.isMounted())
        return false;
    const auto* mark = navigator.context().findInherited<SheetPagesMark>();
    // A mark can also be found from a navigator nested deeper in a sheet's page, so finding one is
    // not enough: its key must lead to this very navigator.
    return mark && mark->key().currentState<toolkit::NavigatorState>() == &navigator;
}

bool isInSheetPagesNavigator(toolkit::BuildContext& context)
{
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
    return navigator && SheetPagesNavigator::holds(*navigator);
}

toolkit::NavigatorState& hostNavigatorOf(toolkit::BuildContext& context)
{
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
    while (navigator && SheetPagesNavigator::holds(*navigator))
        navigator = outerNavigatorOf(*navigator);
    assert(navigator && "a kit route needs a navigator that does not hold a sheet's pages");
    return *navigator;
}

std::vector<toolkit::ModalRoute*> enclosingRoutesOf(toolkit::BuildContext& context)
{
    std::vector<toolkit::ModalRoute*> routes;
    toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(context);
    while (route) {
        routes.push_back(route);
        toolkit::NavigatorState* navigator = route->navigator();
        // The route of an ordinary navigator is added before the walk stops, so a page outside a
        // sheet yields one route and a page inside one sheet yields two.
        if (!navigator || !SheetPagesNavigator::holds(*navigator))
            break;
        route = toolkit::ModalRoute::enclosing(navigator->context());
    }
    return routes;
}

std::chrono::microseconds frameIntervalAt(double refreshRate)
{
    // Written as a negated comparison so that NaN also gives zero, as do 0 and negative rates.
    if (!(refreshRate > 0.0))
        return std::chrono::microseconds(0);
    // The cast drops the fraction: a rate of 60 gives 16666 and 120 gives 8333.
    return std::chrono::microseconds(static_cast<long long>(1'000'000.0 / refreshRate));
}

std::chrono::microseconds frameIntervalOf(toolkit::BuildContext& context)
{
    const auto* media = context.findInherited<toolkit::MediaScope>();
    return media ? frameIntervalAt(media->facts().refreshRate) : std::chrono::microseconds(0);
}

} // namespace lumiq
