#pragma once

#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/proxy_animation.h"
#include "toolkit/widgets/route.h"

#include <chrono>
#include <memory>

namespace toolkit {

class Simulation;

// A route that comes in and goes out with an animation of its own (its primary animation, 0
// closed to 1 open) and follows the route pushed over it with its secondary animation (the next
// route's primary, while the two can transition together). An opaque route hides the routes
// below it once it is fully in, and shows them again as soon as it starts to leave.
class TransitionRoute : public Route {
public:
    using Route::Route;
    ~TransitionRoute() override;

    [[nodiscard]] virtual bool opaque() const = 0;
    [[nodiscard]] virtual std::chrono::milliseconds transitionDuration() const
    {
        return std::chrono::milliseconds(300);
    }
    [[nodiscard]] virtual std::chrono::milliseconds reverseTransitionDuration() const
    {
        return transitionDuration();
    }

    // Valid from install to dispose.
    [[nodiscard]] Animation<double>& animation() const { return *m_controller; }
    [[nodiscard]] AnimationController& controller() const { return *m_controller; }
    [[nodiscard]] Animation<double>& secondaryAnimation() const { return m_secondary; }

    // Whether this route's secondary animation may follow `next`, and whether `previous` may
    // follow this one; both must agree.
    [[nodiscard]] virtual bool canTransitionTo(const TransitionRoute& next) const
    {
        (void)next;
        return true;
    }
    [[nodiscard]] virtual bool canTransitionFrom(const TransitionRoute& previous) const
    {
        (void)previous;
        return true;
    }

protected:
    // The controller that drives the primary animation; a route may bring its own.
    [[nodiscard]] virtual std::unique_ptr<AnimationController> createAnimationController();
    // A simulation to run towards open (forward) or closed instead of the timed curve; none by
    // default.
    [[nodiscard]] virtual std::shared_ptr<const Simulation> createSimulation(bool forward)
    {
        (void)forward;
        return nullptr;
    }
    virtual void onAnimationStatus(AnimationStatus status);

    void install() override;
    void didPush() override;
    void didAdd() override;
    bool didPop(const RouteResult& result) override;
    void didChangeNext(Route* next) override;
    void dispose() override;

private:
    void setContentOpaque(bool opaque);

    std::unique_ptr<AnimationController> m_controller;
    // Followed by the route's transitions, which only read it.
    mutable ProxyAnimation m_secondary;
    ListenerId m_statusListener = 0;
    bool m_leaving = false;
};

} // namespace toolkit
