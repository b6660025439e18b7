#pragma once

#include "reactive/timer_service.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/route.h"
#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {
class NavigatorState;
class TransitionRoute;
} // namespace toolkit

namespace lumiq {

// Whether a page has declared itself ready for its route to start moving; routes wait on it.
class ArrivalReadiness final {
public:
    [[nodiscard]] bool isReady() const { return m_ready; }
    void markReady();
    void whenReady(std::function<void()> callback);

private:
    bool m_ready = false;
    std::vector<std::function<void()>> m_waiters;
};

// Holds a route's push motion back: the route is inserted and its page built with the
// animation's ticker held, and the motion starts only after that first frame, and after the
// page's arrival holds are ready (at most 200 ms later). The controller it makes reads its clock
// one frame ahead from its first tick, so the first visible frame is already in motion and the
// motion takes as long as it would have.
class DeferredPush final {
public:
    static constexpr std::chrono::milliseconds kHoldLimit{200};

    // The route's controller, with the route's durations, on a clock shifted by one frame
    // period of the navigator's display from the start of every run.
    [[nodiscard]] std::unique_ptr<toolkit::AnimationController>
    createController(toolkit::TransitionRoute& route, toolkit::NavigatorState& navigator);

    // Around the route's inherited push: `push` runs in between. Nothing is deferred when the
    // ticker is already muted (ticker mode off).
    void push(toolkit::TransitionRoute& route, const std::function<void()>& push);

    // From the push until the first frame after it: holds may still register.
    [[nodiscard]] bool isDeferring() const { return m_deferring; }
    // From the push until the motion is let go: the holds it waits on.
    [[nodiscard]] bool holdsPending() const { return m_holds.has_value(); }
    void addHold(std::shared_ptr<ArrivalReadiness> hold);

private:
    struct Clock {
        std::chrono::microseconds frameInterval{0};
        std::chrono::microseconds offset{0};
        std::optional<toolkit::FrameTime> lastElapsed;
        [[nodiscard]] std::chrono::microseconds shift(toolkit::FrameTime elapsed);
    };

    void afterFirstFrame(std::weak_ptr<toolkit::Route> route);
    void release(toolkit::TransitionRoute& route);

    std::shared_ptr<Clock> m_clock = std::make_shared<Clock>();
    bool m_deferring = false;
    std::optional<std::vector<std::shared_ptr<ArrivalReadiness>>> m_holds;
    reactive::TimerHandle m_limit;
};

// A route that defers its push: `ArrivalHold` and the waits below find it through this.
class DeferredPushRoute {
public:
    virtual ~DeferredPushRoute() = default;
    [[nodiscard]] virtual DeferredPush& deferredPush() = 0;
};

// Keeps the push motion of the routes around it (that are still deferring) from starting until
// `ready` turns true, it is disposed, or the routes' hold limit passes. One made after its
// route's first frame delays nothing.
class ArrivalHold final : public toolkit::StatefulComponent {
public:
    ArrivalHold(bool ready, toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_ready(ready), m_child(std::move(child))
    {}

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    bool m_ready;
    toolkit::ComponentPtr m_child;
};

// The longest `waitUntilAnimationsSettle` waits for running tickers.
inline constexpr std::chrono::milliseconds kSettleLimit{500};

// Calls back at the end of the first frame after which at most `besides` tickers still ask for
// frames, or of the first frame ending at or after 500 ms; at once when that holds already.
// Muted tickers (offstage, held) do not count.
void whenAnimationsSettle(toolkit::FrameScheduler& scheduler, std::function<void()> done,
                          int besides = 0);
[[nodiscard]] QCoro::Task<void> waitUntilAnimationsSettle(toolkit::FrameScheduler& scheduler,
                                                          int besides = 0);

// Calls back once the animation is neither running forward nor in reverse; at once when it is
// not running.
void whenAnimationStops(toolkit::Animation<double>& animation, std::function<void()> done);

// Calls back once every route around the context (innermost first) has arrived: is on stage or
// gone from its navigator, and its animation has stopped. A deferred push keeps its animation
// running, so this waits through the deferral too.
void whenDeferredPushesFlushed(toolkit::BuildContext& context, std::function<void()> done);
[[nodiscard]] QCoro::Task<void> flushDeferredPushes(toolkit::BuildContext& context);

} // namespace lumiq
