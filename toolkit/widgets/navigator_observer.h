#pragma once

namespace toolkit {

class Route;

// Told of the routes that come and go on a navigator it is given to. The navigator's first
// routes are placed, not pushed, and pass unseen; a popped route is told of once it has left,
// after its closing transition, so a watcher sees it open for as long as it shows.
class NavigatorObserver {
public:
    virtual ~NavigatorObserver() = default;

    // A route pushed over the others.
    virtual void didPush(Route& route) { (void)route; }
    // A popped route done leaving, or a route taken out at once.
    virtual void didLeave(Route& route) { (void)route; }
};

} // namespace toolkit
