#pragma once

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/gestures/pointer_event.h"
#include "toolkit/widgets/focus_scope_node.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/route.h"
#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <functional>
#include <set>
#include <vector>

namespace toolkit {

class NavigatorObserver;
class OverlayState;

// Makes the route for a name (the application's table of pages); none for an unknown name.
using RouteFactory = std::function<RoutePtr(const RouteSettings& settings)>;

struct NavigatorOptions {
    RouteFactory routeFactory;
    // The first route, made by the factory.
    QString initialRoute = QStringLiteral("/");
    // Or a first route made by the caller (wins over the name).
    RoutePtr initialRouteObject;
    // Told of pushed and departed routes; they must outlive the navigator's state.
    std::vector<NavigatorObserver*> observers;
};

enum class NavigatorLookup { Nearest, Root };

// A stack of routes shown in an overlay of its own. It tracks the pointers pressed inside it
// and cancels them when a route is pushed (a press that opened a popup can be handed back first
// so that it keeps driving the popup). Escape and the back request go to the innermost
// navigator that can pop: a route's local history first, then its pop guard, then the route.
class Navigator final : public StatefulComponent {
public:
    explicit Navigator(NavigatorOptions options, Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const NavigatorOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

    // The nearest or the outermost navigator above the context, or none.
    [[nodiscard]] static NavigatorState* of(BuildContext& context,
                                            NavigatorLookup lookup = NavigatorLookup::Nearest);

private:
    NavigatorOptions m_options;
};

class NavigatorState final : public StateOf<Navigator> {
public:
    NavigatorState();
    ~NavigatorState() override;

    // Pushes the route over the others. The task gives what the route pops with, or none when
    // it goes without a value; dropping the task does not affect the route.
    QCoro::Task<RouteResult> push(RoutePtr route);
    // Pushes the route the factory makes for the name; an unknown name is a programmer error.
    QCoro::Task<RouteResult> pushNamed(const QString& name, std::any arguments = {});
    // Pops the top route with the result, past its guard; the route may handle it itself.
    void pop(RouteResult result = std::nullopt);
    // A pop request: the top route's disposition decides. Returns whether it was taken here.
    bool maybePop(RouteResult result = std::nullopt);
    [[nodiscard]] bool canPop() const;
    // Takes a route out at once, without a transition; its push completes with none.
    void removeRoute(Route& route);

    // Escape or the back request: the innermost navigator below this one that can take it
    // first. Returns whether anyone took it.
    bool handleBackRequest();

    [[nodiscard]] Route* currentRoute() const;
    [[nodiscard]] const std::vector<RoutePtr>& history() const { return m_history; }
    [[nodiscard]] OverlayState* overlay() const;
    [[nodiscard]] FocusScopeNode& focusScopeNode() { return m_focusScope; }

    // Whether a user gesture (a drag back) moves a route now; routes read it to decide how to
    // animate.
    [[nodiscard]] ValueNotifier<bool>& userGestureInProgress() { return m_userGesture; }
    void didStartUserGesture();
    void didStopUserGesture();

    // The navigator's cancel handler: the pointer is forgotten and not cancelled by the next
    // push, so the press keeps driving the route it opens.
    void releasePointer(PointerId pointer);
    [[nodiscard]] const std::set<PointerId>& trackedPointers() const { return m_pointers; }

    ComponentPtr build(BuildContext& context) override;

protected:
    void initState() override;
    void didChangeDependencies() override;
    void activate() override;
    void dispose() override;

private:
    friend class Route;

    // Joins the children of the navigator above its place, as the place is now.
    void followParent();

    void installRoute(Route& route);
    void finishLeaving(Route& route);
    void tellLeft(Route& route);
    void disposeRoute(Route& route);
    void cancelPointers();
    [[nodiscard]] const OverlayEntry* topEntry() const;
    [[nodiscard]] bool handleEscape();
    [[nodiscard]] std::ptrdiff_t indexOf(const Route& route) const;

    std::vector<RoutePtr> m_history;
    // Popped routes still on their way out, with their entries still in the overlay.
    std::vector<RoutePtr> m_leaving;
    std::vector<OverlayEntryPtr> m_initialEntries;
    GlobalKey m_overlayKey;
    FocusScopeNode m_focusScope;
    ValueNotifier<bool> m_userGesture{false};
    int m_userGestureCount = 0;
    std::set<PointerId> m_pointers;
    NavigatorState* m_parentNavigator = nullptr;
    bool m_disposing = false;
    std::vector<NavigatorState*> m_children;
};

} // namespace toolkit
