#pragma once

#include "toolkit/gestures/pointer_event.h"

#include <functional>
#include <map>
#include <memory>

namespace toolkit {

using PointerRoute = std::function<void(const PointerEvent&)>;

// Hands every event of a pointer to the routes registered for that pointer, then to the global
// routes, which see every pointer (a popup that closes on a press anywhere). Routes added or
// removed while an event is routed take effect from the next event, except that a removed route
// is never called again.
class PointerRouter final {
public:
    using RouteId = std::uint64_t;

    RouteId addRoute(PointerId pointer, PointerRoute route);
    void removeRoute(PointerId pointer, RouteId id);
    RouteId addGlobalRoute(PointerRoute route);
    void removeGlobalRoute(RouteId id);

    void route(const PointerEvent& event);
    [[nodiscard]] bool hasRoutes(PointerId pointer) const;

private:
    using RouteMap = std::map<RouteId, std::shared_ptr<PointerRoute>>;

    std::map<PointerId, RouteMap> m_routes;
    RouteMap m_global;
    RouteId m_nextId = 1;
};

} // namespace toolkit
