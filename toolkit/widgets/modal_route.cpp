/*
 * Turns a route into two overlay entries, a barrier and the page content, and keeps the content in
 * step with the route. The content entry builds a ModalScope, whose state leaves a rebuild
 * callback in the route; changedInternalState calls it when neighbours, animation status or local
 * history change. Each rebuild reads the route's facts afresh and publishes them through
 * RouteScope, around a page component that is made once. Local history entries use up pops before
 * the route itself goes, and pop entries can veto them.
 */
#include "toolkit/widgets/modal_route.h"

#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <algorithm>

namespace toolkit {

namespace {

// Publishes the route around its page, with the facts a page may ask about it.
class RouteScope final : public InheritedComponent {
public:
    struct Facts {
        bool isCurrent = false;
        bool isActive = false;
        bool isOffstage = false;
        bool operator==(const Facts&) const = default;
    };

    RouteScope(ModalRoute* route, Facts facts, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_route(route), m_facts(facts)
    {}

    [[nodiscard]] ModalRoute* route() const { return m_route; }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        const auto& previous = static_cast<const RouteScope&>(old);
        return previous.m_route != m_route || !(previous.m_facts == m_facts);
    }

private:
    ModalRoute* m_route;
    Facts m_facts;
};

// The page, built from the route; kept as one component so that the scope's rebuilds (route
// facts, transitions) do not rebuild it.
class RoutePage final : public StatelessComponent {
public:
    explicit RoutePage(ModalRoute& route) : m_route(route) {}
    [[nodiscard]] ComponentPtr build(BuildContext& context) const override
    {
        return m_route.buildPage(context);
    }

private:
    ModalRoute& m_route;
};

class ModalScope final : public StatefulComponent {
public:
    explicit ModalScope(std::shared_ptr<ModalRoute> route) : m_route(std::move(route)) {}
    [[nodiscard]] const std::shared_ptr<ModalRoute>& route() const { return m_route; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

private:
    std::shared_ptr<ModalRoute> m_route;
};

} // namespace

// Wraps the page in its transitions, focus scope and route facts. The route's m_rebuildScope
// captures this state, so initState sets it and dispose clears it.
class ModalScopeState final : public StateOf<ModalScope> {
public:
    ComponentPtr build(BuildContext& context) override
    {
        ModalRoute& route = *component().route();
        // A boundary of its own, so that a transition moving or fading the page does not
        // record the page again on every frame.
        if (!m_page)
            m_page = std::make_shared<RepaintBoundary>(std::make_shared<RoutePage>(route));
        ComponentPtr content =
            route.buildTransitions(context, route.animation(), route.secondaryAnimation(), m_page);
        // A modal route above may supply a transition for this page; it receives the content
        // already wrapped by this route's own transitions.
        if (route.m_delegated)
            content = route.m_delegated(context, route.animation(), route.secondaryAnimation(),
                                        std::move(content));
        FocusOptions focus;
        focus.kind = FocusKind::Scope;
        focus.node = &route.focusScopeNode();
        focus.debugLabel = "route " + route.settings().name.toStdString();
        const RouteScope::Facts facts{route.isCurrent(), route.isActive(), route.isOffstage()};
        // A reader would otherwise walk past a dialog into the controls it blocks.
        const Excluding hidden = route.isCoveredByModal() ? Excluding::Yes : Excluding::No;
        // RouteScope is outermost, so that the transitions and the page can both find it.
        // ExcludeSemantics is there with No as well, which keeps the tree's structure the same
        // when a modal comes or goes.
        return std::make_shared<RouteScope>(
            &route, facts,
            std::make_shared<Focus>(
                std::move(focus),
                std::make_shared<ExcludeSemantics>(
                    std::make_shared<RepaintBoundary>(std::move(content)), hidden)));
    }

protected:
    void initState() override
    {
        component().route()->m_rebuildScope = [this] { setState(); };
    }
    void dispose() override { component().route()->m_rebuildScope = nullptr; }

private:
    ComponentPtr m_page;
};

std::unique_ptr<State> ModalScope::createState() const
{
    return std::make_unique<ModalScopeState>();
}

ModalRoute::ModalRoute(RouteSettings settings, RequestFocus requestFocus)
    : TransitionRoute(std::move(settings)), m_requestFocus(requestFocus),
      m_focusScope("route scope")
{}

ModalRoute::~ModalRoute() = default;

// Registers a dependency, so the caller rebuilds when the route or one of its published facts
// changes; enclosing only looks the scope up.
ModalRoute* ModalRoute::of(BuildContext& context)
{
    const auto* scope = context.dependOnInherited<RouteScope>();
    return scope ? scope->route() : nullptr;
}

ModalRoute* ModalRoute::enclosing(BuildContext& context)
{
    const auto* scope = context.findInherited<RouteScope>();
    return scope ? scope->route() : nullptr;
}

ComponentPtr ModalRoute::buildTransitions(BuildContext&, Animation<double>&, Animation<double>&,
                                          ComponentPtr child)
{
    return child;
}

// maybePop acts on the navigator, not on this route, so a tap on the barrier of a route that is no
// longer current must not reach it.
void ModalRoute::handleBarrierDismiss()
{
    if (navigator() && isCurrent())
        navigator()->maybePop();
}

bool ModalRoute::hasBarrier() const
{
    return !barrierColor().isTransparent() || barrierDismissible();
}

// Looks for a modal route after this one in the navigator's history. With [page, dialog, toast],
// where only the toast is not a ModalRoute, the page is covered and the dialog is not. A route
// missing from the history counts as uncovered.
bool ModalRoute::isCoveredByModal() const
{
    if (!navigator())
        return false;
    const std::vector<RoutePtr>& history = navigator()->history();
    const auto at = std::find_if(history.begin(), history.end(),
                                 [this](const RoutePtr& route) { return route.get() == this; });
    // The end check must come first, as std::next of the end iterator is undefined.
    return at != history.end() &&
           std::any_of(std::next(at), history.end(), [](const RoutePtr& above) {
               return dynamic_cast<const ModalRoute*>(above.get()) != nullptr;
           });
}

bool ModalRoute::isOffstage() const
{
    if (!navigator() || overlayEntries().empty())
        return false;
    OverlayState* overlay = navigator()->overlay();
    // The last entry is the content, because createOverlayEntries lists the barrier first.
    return overlay && !overlay->isOnstage(*overlayEntries().back());
}

std::vector<OverlayEntryPtr> ModalRoute::createOverlayEntries()
{
    auto self = std::static_pointer_cast<ModalRoute>(shared_from_this());
    const MaintainState keep = maintainState() ? MaintainState::Yes : MaintainState::No;
    return {
        std::make_shared<OverlayEntry>(
            [self](BuildContext& context) { return self->buildBarrier(context); }),
        std::make_shared<OverlayEntry>(
            [self](BuildContext& context) { return self->buildContent(context); }, EntryOpaque::No,
            keep),
    };
}

ComponentPtr ModalRoute::buildBarrier(BuildContext&)
{
    ModalBarrierStyle style;
    style.color = barrierColor();
    style.dismissible = barrierDismissible() ? Dismissible::Yes : Dismissible::No;
    style.semanticsLabel = barrierLabel();
    // Weak, unlike the captures of the overlay builders: a dismissal that arrives after the route
    // is gone does nothing.
    std::weak_ptr<Route> weak = weak_from_this();
    style.onDismiss = [weak] {
        if (auto route = std::static_pointer_cast<ModalRoute>(weak.lock()))
            route->handleBarrierDismiss();
    };
    return std::make_shared<ModalBarrier>(std::move(style), animation());
}

ComponentPtr ModalRoute::buildContent(BuildContext&)
{
    return std::make_shared<ModalScope>(std::static_pointer_cast<ModalRoute>(shared_from_this()));
}

void ModalRoute::didPush()
{
    TransitionRoute::didPush();
    if (!requestsFocus())
        return;
    // The scope joins the focus tree when the page is first built, in the coming frame.
    std::weak_ptr<Route> weak = weak_from_this();
    FrameScheduler& scheduler = navigator()->context().scheduler();
    // By the time this runs the route may be gone or no longer current, so both are checked before
    // it takes the focus.
    scheduler.addPostFrameCallback([weak](FrameTime) {
        if (auto route = std::static_pointer_cast<ModalRoute>(weak.lock());
            route && route->isCurrent())
            route->focusScopeNode().requestFocus();
    });
    scheduler.scheduleFrame();
}

// A pop is spent on the newest local history entry first, and false then says that the route
// itself stays. With two entries, the third pop is the first to reach TransitionRoute.
bool ModalRoute::didPop(const RouteResult& result)
{
    if (!m_localHistory.empty()) {
        // Held and taken off before the callback, so that onRemove sees a history without the
        // entry and the entry lives through the call.
        const std::shared_ptr<LocalHistoryEntry> entry = m_localHistory.back();
        m_localHistory.pop_back();
        if (entry->m_onRemove)
            entry->m_onRemove();
        changedInternalState();
        return false;
    }
    return TransitionRoute::didPop(result);
}

void ModalRoute::didChangeNext(Route* next)
{
    TransitionRoute::didChangeNext(next);
    auto* modal = dynamic_cast<ModalRoute*>(next);
    // Without a modal route next, the empty builder clears a transition that an earlier neighbour
    // left.
    m_delegated = modal ? modal->delegatedTransition() : TransitionBuilder();
    changedInternalState();
}

void ModalRoute::didPopNext(Route* next)
{
    TransitionRoute::didPopNext(next);
    auto* modal = dynamic_cast<ModalRoute*>(next);
    // The focus comes back only if the popped route had it; focus that has moved elsewhere is left
    // there.
    if (modal && modal->focusScopeNode().hasFocus())
        m_focusScope.requestFocus();
    changedInternalState();
}

void ModalRoute::onAnimationStatus(AnimationStatus status)
{
    TransitionRoute::onAnimationStatus(status);
    changedInternalState();
}

void ModalRoute::dispose()
{
    // Entries still held here are dropped without a call to onRemove.
    m_localHistory.clear();
    m_popEntries.clear();
    TransitionRoute::dispose();
}

void ModalRoute::changedInternalState()
{
    // Empty while no ModalScopeState is mounted; a later first build reads the current state
    // anyway.
    if (m_rebuildScope)
        m_rebuildScope();
}

void ModalRoute::addLocalHistoryEntry(std::shared_ptr<LocalHistoryEntry> entry)
{
    m_localHistory.push_back(std::move(entry));
    changedInternalState();
}

void ModalRoute::removeLocalHistoryEntry(const LocalHistoryEntry& entry)
{
    const auto at = std::find_if(m_localHistory.begin(), m_localHistory.end(),
                                 [&](const auto& held) { return held.get() == &entry; });
    // An entry that a pop has already taken off is ignored, so its onRemove does not run again.
    if (at == m_localHistory.end())
        return;
    // Keeps the entry alive past the erase, which may drop its last other owner before onRemove
    // runs.
    const std::shared_ptr<LocalHistoryEntry> removed = *at;
    m_localHistory.erase(at);
    if (removed->m_onRemove)
        removed->m_onRemove();
    changedInternalState();
}

void ModalRoute::registerPopEntry(std::shared_ptr<PopEntry> entry)
{
    m_popEntries.push_back(std::move(entry));
}

void ModalRoute::unregisterPopEntry(const PopEntry& entry)
{
    std::erase_if(m_popEntries, [&](const auto& held) { return held.get() == &entry; });
}

bool ModalRoute::willHandlePopInternally() const
{
    return !m_localHistory.empty();
}

// A veto from a pop entry wins, even over local history; an entry without canPop raises no
// objection. Local history then answers Pop before the base class is asked, since that pop leaves
// the route in place.
RoutePopDisposition ModalRoute::popDisposition() const
{
    for (const auto& entry : m_popEntries) {
        if (entry->canPop && !entry->canPop())
            return RoutePopDisposition::DoNotPop;
    }
    if (willHandlePopInternally())
        return RoutePopDisposition::Pop;
    return TransitionRoute::popDisposition();
}

void ModalRoute::onPopInvoked(bool didPop, const RouteResult& result)
{
    // A copy: a callback may unregister its entry.
    const auto entries = m_popEntries;
    for (const auto& entry : entries) {
        if (entry->onPopInvoked)
            entry->onPopInvoked(didPop, result);
    }
    TransitionRoute::onPopInvoked(didPop, result);
}

bool ModalRoute::popGestureEnabled() const
{
    // The gesture is for the route itself, so it is off when a local history entry would take the
    // pop instead.
    if (isFirst() || willHandlePopInternally() || popDisposition() == RoutePopDisposition::DoNotPop)
        return false;
    // Both animations must be at rest, this route's fully in and the secondary one fully out; a
    // route still entering refuses the gesture.
    if (!animation().isCompleted() || !secondaryAnimation().isDismissed())
        return false;
    return !navigator()->userGestureInProgress().value();
}

} // namespace toolkit
