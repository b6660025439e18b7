/*
 * Keeps a stack of routes and mirrors it into an overlay: the history holds the routes in place,
 * the leaving list those already popped whose entries still show. A push installs the route,
 * places its entries, then tells the route, the one below and the observers, in that order. A pop
 * moves the route to the leaving list, and finishLeaving later takes it from there and disposes
 * it. Nested navigators link up as parent and children, so a back request can be offered to the
 * inner ones first.
 */
#include "toolkit/widgets/navigator.h"

#include "toolkit/widgets/ancestor_components.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator_observer.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/view_scope.h"

#include <algorithm>
#include <cassert>

namespace toolkit {

namespace {

class NavigatorScope final : public InheritedComponent {
public:
    NavigatorScope(NavigatorState* navigator, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_navigator(navigator)
    {}

    [[nodiscard]] NavigatorState* navigator() const { return m_navigator; }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        // Dependents are told only when another state stands here, not when the same navigator
        // rebuilds.
        return static_cast<const NavigatorScope&>(old).m_navigator != m_navigator;
    }

private:
    NavigatorState* m_navigator;
};

} // namespace

std::unique_ptr<State> Navigator::createState() const
{
    return std::make_unique<NavigatorState>();
}

NavigatorState* Navigator::of(BuildContext& context, NavigatorLookup lookup)
{
    if (lookup == NavigatorLookup::Nearest) {
        const auto* scope = context.findInherited<NavigatorScope>();
        return scope ? scope->navigator() : nullptr;
    }
    const auto* outermost = outermostAncestorComponent<NavigatorScope>(context);
    return outermost ? outermost->navigator() : nullptr;
}

NavigatorState::NavigatorState() : m_focusScope("navigator") {}

NavigatorState::~NavigatorState() = default;

void NavigatorState::initState()
{
    const NavigatorOptions& options = component().options();
    RoutePtr first = options.initialRouteObject;
    if (!first && options.routeFactory)
        first = options.routeFactory(RouteSettings{options.initialRoute, {}});
    // With neither a route object nor a factory result the history starts empty, and
    // currentRoute() gives null.
    if (!first)
        return;
    installRoute(*first);
    // The overlay is not built yet, so the entries wait here until build hands them over.
    m_initialEntries = first->m_entries;
    m_history.push_back(first);
    first->didAdd();
}

void NavigatorState::didChangeDependencies()
{
    followParent();
}

// Found without depending on the scope, so a move under a global key, which no scope tells of,
// looks again itself.
void NavigatorState::activate()
{
    followParent();
}

void NavigatorState::followParent()
{
    NavigatorState* parent = Navigator::of(context());
    // This runs on dependency changes and on activation alike; the early return keeps an unchanged
    // parent from listing this state twice.
    if (parent == m_parentNavigator)
        return;
    if (m_parentNavigator)
        std::erase(m_parentNavigator->m_children, this);
    m_parentNavigator = parent;
    if (m_parentNavigator)
        m_parentNavigator->m_children.push_back(this);
}

void NavigatorState::dispose()
{
    if (m_parentNavigator)
        std::erase(m_parentNavigator->m_children, this);
    // Children hold a plain pointer to this state; clearing it keeps a child disposed later from
    // reaching into a dead parent.
    for (NavigatorState* child : m_children)
        child->m_parentNavigator = nullptr;
    // The overlay goes with this navigator; the routes only need telling.
    auto routes = std::exchange(m_leaving, {});
    // The history goes behind the leaving routes and the walk runs backwards: with A, B in the
    // history and C leaving, the order is B, A, C.
    routes.insert(routes.end(), m_history.begin(), m_history.end());
    m_history.clear();
    m_disposing = true;
    for (auto it = routes.rbegin(); it != routes.rend(); ++it)
        disposeRoute(**it);
}

OverlayState* NavigatorState::overlay() const
{
    return m_overlayKey.currentState<OverlayState>();
}

Route* NavigatorState::currentRoute() const
{
    return m_history.empty() ? nullptr : m_history.back().get();
}

std::ptrdiff_t NavigatorState::indexOf(const Route& route) const
{
    // Compares by address; -1 also stands for a route that was popped and is still leaving.
    const auto at = std::find_if(m_history.begin(), m_history.end(),
                                 [&](const RoutePtr& held) { return held.get() == &route; });
    return at == m_history.end() ? -1 : at - m_history.begin();
}

void NavigatorState::installRoute(Route& route)
{
    assert(!route.m_navigator && "a route is pushed once");
    // Set before install(), so the route can already reach its navigator there.
    route.m_navigator = this;
    route.install();
}

// Finds the highest overlay entry that belongs to a route, leaving routes included, and skips
// entries put there by others. With entries A, B of routes and a foreign X on top it gives B, so a
// pushed route lands above B and under X.
const OverlayEntry* NavigatorState::topEntry() const
{
    const OverlayState* overlay = this->overlay();
    if (!overlay)
        return nullptr;
    const auto& entries = overlay->entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const auto owned = [&](const RoutePtr& route) {
            const auto& routeEntries = route->m_entries;
            return std::find(routeEntries.begin(), routeEntries.end(), *it) != routeEntries.end();
        };
        if (std::any_of(m_history.begin(), m_history.end(), owned) ||
            std::any_of(m_leaving.begin(), m_leaving.end(), owned))
            return it->get();
    }
    return nullptr;
}

QCoro::Task<RouteResult> NavigatorState::push(RoutePtr route)
{
    assert(route);
    cancelPointers();
    // Read before the new route joins the history, after which currentRoute() would give the new
    // one.
    Route* previous = currentRoute();
    installRoute(*route);
    // Without an overlay state yet, the entries queue behind the first route's and reach the
    // overlay with them.
    if (OverlayState* overlay = this->overlay())
        overlay->insertAll(route->m_entries, nullptr, topEntry());
    else
        m_initialEntries.insert(m_initialEntries.end(), route->m_entries.begin(),
                                route->m_entries.end());
    m_history.push_back(route);
    route->didPush();
    // The route below hears of its new neighbour only after that one's didPush has run.
    if (previous) {
        previous->m_next = route.get();
        previous->didChangeNext(route.get());
    }
    for (NavigatorObserver* observer : component().options().observers)
        observer->didPush(*route);
    return route->popped().future();
}

QCoro::Task<RouteResult> NavigatorState::pushNamed(const QString& name, std::any arguments)
{
    const RouteFactory& factory = component().options().routeFactory;
    RoutePtr route = factory ? factory(RouteSettings{name, std::move(arguments)}) : nullptr;
    assert(route && "the route factory knows the name");
    return push(std::move(route));
}

void NavigatorState::pop(RouteResult result)
{
    assert(!m_history.empty());
    RoutePtr route = m_history.back();
    // False means the route used up the pop inside itself: it stays in the history, its push does
    // not complete, and the callback still hears of a pop done.
    if (!route->didPop(result)) {
        route->onPopInvoked(true, result);
        return;
    }
    // The route changes lists before its push completes and the callbacks run, so whatever they
    // call already sees the route below as current.
    m_history.pop_back();
    m_leaving.push_back(route);
    route->m_popped.complete(result);
    route->onPopInvoked(true, result);
    if (Route* below = currentRoute())
        below->didPopNext(route.get());
    // A route that finished leaving during didPop was still in the history then, so finishLeaving
    // only set this flag; the real work happens now.
    if (route->m_leftEarly)
        finishLeaving(*route);
}

bool NavigatorState::maybePop(RouteResult result)
{
    Route* route = currentRoute();
    if (!route)
        return false;
    switch (route->popDisposition()) {
    case RoutePopDisposition::Bubble:
        // Nothing was taken, so the caller may offer the request elsewhere.
        return false;
    case RoutePopDisposition::DoNotPop:
        route->onPopInvoked(false, result);
        // A refusal counts as taken, which stops the request from travelling on to another
        // navigator.
        return true;
    case RoutePopDisposition::Pop:
        pop(std::move(result));
        return true;
    }
    return false;
}

bool NavigatorState::canPop() const
{
    // Guards are not asked here: two routes give true even if the top one would refuse. A single
    // route counts only if it has something to pop inside.
    if (m_history.size() > 1)
        return true;
    return !m_history.empty() && m_history.back()->willHandlePopInternally();
}

void NavigatorState::finishLeaving(Route& route)
{
    if (indexOf(route) >= 0) {
        // Still inside its didPop: pop() finishes it once the history is updated.
        route.m_leftEarly = true;
        return;
    }
    const auto at = std::find_if(m_leaving.begin(), m_leaving.end(),
                                 [&](const RoutePtr& held) { return held.get() == &route; });
    if (at == m_leaving.end())
        return;
    // Shares ownership across the erase, since the route reference is still used below and the
    // list may have held the last share.
    const RoutePtr held = *at;
    m_leaving.erase(at);
    // Routes in place that still point at the departing one get whatever stands above them now.
    // With only A left after B was popped, the index is 1, the size is 1, and A's next becomes
    // null.
    for (const RoutePtr& below : m_history) {
        if (below->m_next == &route) {
            const std::ptrdiff_t index = indexOf(*below) + 1;
            Route* next = index < std::ssize(m_history) ? m_history[index].get() : nullptr;
            below->m_next = next;
            below->didChangeNext(next);
        }
    }
    // A route popped while the one above it was still leaving follows that one too: it must let
    // go before the other is disposed.
    for (const RoutePtr& below : m_leaving) {
        if (below->m_next == &route) {
            below->m_next = nullptr;
            below->didChangeNext(nullptr);
        }
    }
    // Observers are told first, while the route still has its entries and its navigator.
    tellLeft(*held);
    disposeRoute(*held);
}

void NavigatorState::tellLeft(Route& route)
{
    if (m_disposing)
        return;
    for (NavigatorObserver* observer : component().options().observers)
        observer->didLeave(route);
}

void NavigatorState::removeRoute(Route& route)
{
    const std::ptrdiff_t index = indexOf(route);
    // A route already popped is not in the history, so the call leaves its closing transition
    // alone.
    if (index < 0)
        return;
    const RoutePtr held = m_history[index];
    // Asked before the route is taken out and disposed, while its scope can still hold the focus.
    const bool hadFocus = dynamic_cast<ModalRoute*>(&route) &&
                          static_cast<ModalRoute&>(route).focusScopeNode().hasFocus();
    m_history.erase(m_history.begin() + index);
    if (index > 0) {
        Route* below = m_history[index - 1].get();
        // After the erase the old index names the route that stood above. Removing B from A, B, C
        // gives index 1, so A's next is C.
        Route* next = index < std::ssize(m_history) ? m_history[index].get() : nullptr;
        below->m_next = next;
        below->didChangeNext(next);
        // Focus passes down only when the top route went; with another still above, the covered
        // page must not take it.
        if (hadFocus && !next) {
            if (auto* modal = dynamic_cast<ModalRoute*>(below))
                modal->focusScopeNode().requestFocus();
        }
    }
    tellLeft(*held);
    disposeRoute(*held);
}

void NavigatorState::disposeRoute(Route& route)
{
    if (route.m_disposed)
        return;
    // Set before anything else is called, so a second call that comes in during the disposal
    // returns at once.
    route.m_disposed = true;
    // A route that goes without being popped completes its push with no value here.
    route.m_popped.complete(std::nullopt);
    if (!m_disposing) {
        for (const OverlayEntryPtr& entry : route.m_entries)
            entry->remove();
    }
    // The route cleans up while its entries and navigator are still set; both are dropped
    // afterwards.
    route.dispose();
    route.m_entries.clear();
    route.m_navigator = nullptr;
}

void NavigatorState::didStartUserGesture()
{
    // Gestures may overlap, hence a count: after two starts and one stop it is 1 and the value
    // stays true.
    ++m_userGestureCount;
    m_userGesture.setValue(true);
}

void NavigatorState::didStopUserGesture()
{
    assert(m_userGestureCount > 0);
    if (--m_userGestureCount == 0)
        m_userGesture.setValue(false);
}

void NavigatorState::releasePointer(PointerId pointer)
{
    m_pointers.erase(pointer);
}

void NavigatorState::cancelPointers()
{
    if (m_pointers.empty() || !isMounted())
        return;
    const auto& cancel = ViewScope::of(context()).cancelPointer;
    // The set is emptied before the calls, so a cancel event that comes back through the listener
    // in build cannot change the set being walked.
    for (const PointerId pointer : std::exchange(m_pointers, {})) {
        if (cancel)
            cancel(pointer);
    }
}

bool NavigatorState::handleEscape()
{
    // A barrier takes the key even when it is not dismissible; the route then stays, and the key
    // does not reach an outer navigator.
    if (auto* modal = dynamic_cast<ModalRoute*>(currentRoute()); modal && modal->hasBarrier()) {
        if (modal->barrierDismissible())
            modal->handleBarrierDismiss();
        return true;
    }
    return maybePop();
}

bool NavigatorState::handleBackRequest()
{
    // The child that joined last is asked first, and each asks its own children before itself, so
    // the innermost taker wins.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        NavigatorState* child = *it;
        // A child inside a covered route is passed over; one with no modal route around it is not
        // held back by this check.
        const ModalRoute* around = ModalRoute::enclosing(child->context());
        // A navigator in a subtree that takes no focus (a hidden tab's) is not where the user is.
        if ((!around || around->isCurrent()) && child->m_focusScope.isFocusable() &&
            child->handleBackRequest())
            return true;
    }
    return handleEscape();
}

ComponentPtr NavigatorState::build(BuildContext&)
{
    PointerListenerCallbacks pointers;
    pointers.onDown = [this](const PointerEvent& event) { m_pointers.insert(event.pointer); };
    pointers.onUp = [this](const PointerEvent& event) { m_pointers.erase(event.pointer); };
    pointers.onCancel = pointers.onUp;
    FocusOptions focus;
    focus.kind = FocusKind::Scope;
    focus.node = &m_focusScope;
    focus.debugLabel = "navigator";
    focus.onKeyEvent = [this](FocusNode&, const KeyEvent& event) {
        if (event.type == KeyEventType::Down && event.logicalKey == Qt::Key_Escape &&
            handleEscape())
            return KeyEventResult::Handled;
        // Left unhandled, Escape can travel on to the focus nodes above, an outer navigator's
        // among them.
        return KeyEventResult::Ignored;
    };
    // The scope wraps the overlay, so pages shown in it find this navigator as their nearest.
    return std::make_shared<NavigatorScope>(
        this,
        std::make_shared<Listener>(
            std::move(pointers),
            std::make_shared<Focus>(std::move(focus), std::make_shared<Overlay>(
                                                          m_initialEntries, m_overlayKey.key()))));
}

} // namespace toolkit
