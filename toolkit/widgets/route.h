#pragma once

#include "reactive/shared_completer.h"
#include "toolkit/widgets/overlay_entry.h"

#include <QString>

#include <any>
#include <optional>
#include <vector>

namespace toolkit {

class NavigatorState;

// What a route was asked for with: a name for routes made by a factory, and free arguments.
struct RouteSettings {
    QString name;
    std::any arguments;
};

// What a popped route gives back to whoever pushed it; none when it was dismissed or removed
// without a value.
using RouteResult = std::optional<std::any>;

// What a pop request (Escape, the back request, a barrier tap) does to the top route.
enum class RoutePopDisposition {
    // The route pops (or handles the pop itself, through its local history).
    Pop,
    // The route stays; its pop guard is told that the pop was refused.
    DoNotPop,
    // The route leaves the request to whoever is above the navigator (the first route).
    Bubble,
};

// One screen or layer managed by a navigator. The navigator calls the hooks in this order: a
// pushed route is installed (makes its overlay entries), then pushed (didPush) and the route
// below is told of its new next route (didChangeNext); a popped route is told first (didPop),
// then the route below (didPopNext); once the popped route has finished leaving, the navigator
// takes its entries out, tells the route below again (didChangeNext) and disposes it.
//
// The result of a push completes when the route pops, is removed or is disposed, always after
// the call that did it has returned.
class Route : public std::enable_shared_from_this<Route> {
public:
    explicit Route(RouteSettings settings = {});
    virtual ~Route();
    Route(const Route&) = delete;
    Route& operator=(const Route&) = delete;

    [[nodiscard]] const RouteSettings& settings() const { return m_settings; }
    [[nodiscard]] NavigatorState* navigator() const { return m_navigator; }
    [[nodiscard]] const std::vector<OverlayEntryPtr>& overlayEntries() const { return m_entries; }
    [[nodiscard]] const reactive::SharedCompleter<RouteResult>& popped() const { return m_popped; }

    // The top route of its navigator.
    [[nodiscard]] bool isCurrent() const;
    // The bottom route of its navigator.
    [[nodiscard]] bool isFirst() const;
    // In its navigator's history: pushed and not yet popped or removed.
    [[nodiscard]] bool isActive() const;

    // Whether a pop of this route is taken by the route itself (a local history entry).
    [[nodiscard]] virtual bool willHandlePopInternally() const { return false; }
    [[nodiscard]] virtual RoutePopDisposition popDisposition() const;
    // Told after a pop request whether the route popped (or handled the pop itself).
    virtual void onPopInvoked(bool didPop, const RouteResult& result);

protected:
    virtual std::vector<OverlayEntryPtr> createOverlayEntries() { return {}; }
    virtual void install();
    // Pushed over the others, usually with a transition.
    virtual void didPush() {}
    // Placed without a transition (the navigator's first routes).
    virtual void didAdd() {}
    // Returns false when the route handles the pop itself and stays; otherwise it starts
    // leaving and must call finishLeaving() once gone (at once by default).
    virtual bool didPop(const RouteResult& result);
    virtual void didChangeNext(Route* next) { (void)next; }
    virtual void didPopNext(Route* next) { (void)next; }
    virtual void dispose() {}
    // Tells the navigator the route has finished leaving (after its exit transition).
    void finishLeaving();

private:
    friend class NavigatorState;

    RouteSettings m_settings;
    NavigatorState* m_navigator = nullptr;
    std::vector<OverlayEntryPtr> m_entries;
    reactive::SharedCompleter<RouteResult> m_popped;
    // The route its secondary animation was last told to follow.
    Route* m_next = nullptr;
    // Finished leaving inside its own didPop, before the navigator moved it out of the history.
    bool m_leftEarly = false;
    bool m_disposed = false;
};

using RoutePtr = std::shared_ptr<Route>;

} // namespace toolkit
