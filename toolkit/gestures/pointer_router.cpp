/*
 * Keeps callbacks by pointer and by id, plus a global set, and calls them in the order they were
 * added, since ids only grow and the maps are sorted by id.
 */
#include "toolkit/gestures/pointer_router.h"

namespace toolkit {

PointerRouter::RouteId PointerRouter::addRoute(PointerId pointer, PointerRoute route)
{
    const RouteId id = m_nextId++;
    // Shared, so that a snapshot copies pointers rather than callables, and a route that removes
    // itself stays alive until its call returns.
    m_routes[pointer].emplace(id, std::make_shared<PointerRoute>(std::move(route)));
    return id;
}

void PointerRouter::removeRoute(PointerId pointer, RouteId id)
{
    const auto routes = m_routes.find(pointer);
    if (routes == m_routes.end())
        return;
    routes->second.erase(id);
    // Empty maps are dropped, so hasRoutes is true only while a pointer has at least one route.
    if (routes->second.empty())
        m_routes.erase(routes);
}

PointerRouter::RouteId PointerRouter::addGlobalRoute(PointerRoute route)
{
    const RouteId id = m_nextId++;
    m_global.emplace(id, std::make_shared<PointerRoute>(std::move(route)));
    return id;
}

void PointerRouter::removeGlobalRoute(RouteId id)
{
    m_global.erase(id);
}

void PointerRouter::route(const PointerEvent& event)
{
    if (const auto routes = m_routes.find(event.pointer); routes != m_routes.end()) {
        const RouteMap snapshot = routes->second;
        for (const auto& [id, route] : snapshot) {
            // A route may end its own pointer's last route, and with it the map it lived in.
            const auto live = m_routes.find(event.pointer);
            if (live != m_routes.end() && live->second.contains(id))
                (*route)(event);
        }
    }
    // Copied after the pointer's own routes ran, so a global route they added already sees this
    // event.
    const RouteMap global = m_global;
    for (const auto& [id, route] : global) {
        if (m_global.contains(id))
            (*route)(event);
    }
}

bool PointerRouter::hasRoutes(PointerId pointer) const
{
    return m_routes.contains(pointer);
}

} // namespace toolkit
