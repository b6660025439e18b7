#pragma once

#include "toolkit/scheduler/animation.h"
#include "toolkit/scheduler/proxy_animation.h"

#include <memory>

namespace toolkit {
class BuildContext;
class Route;
} // namespace toolkit

namespace lumiq {

// How far a sheet opened over the context covers it (0 uncovered, 1 fully covered), for holds
// that must wait while a sheet opens or closes above a page: the cover of the nearest route
// around the context that does not show a sheet's pages. A page nothing has covered, or a
// context outside any route, reads an animation that stands still at 0.
[[nodiscard]] toolkit::Animation<double>& coverAnimationOf(toolkit::BuildContext& context);

// The cover animation of a route, made on first request.
[[nodiscard]] toolkit::Animation<double>& coverAnimationOfRoute(const toolkit::Route& route);

// A sheet route's part in covering the route below it: while it lies directly above that
// route, the lower route's cover animation follows this route's own animation.
class SheetCoverRoute {
public:
    virtual ~SheetCoverRoute();

    // The route directly below the route in its navigator, if any.
    [[nodiscard]] static toolkit::Route* routeBelow(const toolkit::Route& route);

protected:
    // The route below changed (to none when the sheet leaves); `own` is this route's
    // animation, which must outlive the cover or its release.
    void coverPrevious(const toolkit::Route* previous, toolkit::Animation<double>& own);
    void releaseCover();

private:
    // Shared with the table of covers, so that the cover this route drives lives as long.
    std::shared_ptr<toolkit::ProxyAnimation> m_cover;
    toolkit::Animation<double>* m_own = nullptr;
};

} // namespace lumiq
