/*
 * Keeps a pushed route still until its page has had a first frame and the parts of it that asked
 * for time are ready, or a time limit has passed. The push holds the ticker and opens a list of
 * holds; components on the page add themselves while the route is deferring, and after the first
 * frame the motion is released or waits for them. The remaining functions let callers wait for
 * animations to come to rest, by looking again after each frame or by listening for a status; the
 * coroutine forms wrap the callback ones.
 */
#include "lumiq_ui/navigation/deferred_push.h"

#include "lumiq_ui/navigation/route_context.h"

#include "reactive/shared_completer.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>

namespace lumiq {

// The flag is set and the list emptied before the waiters run. A waiter that calls whenReady()
// again is then served at once and does not grow the list being walked. Further calls do nothing.
void ArrivalReadiness::markReady()
{
    if (m_ready)
        return;
    m_ready = true;
    for (auto& waiter : std::exchange(m_waiters, {}))
        waiter();
}

// Runs the callback before returning when already ready, so callers must be prepared for that.
void ArrivalReadiness::whenReady(std::function<void()> callback)
{
    if (m_ready)
        callback();
    else
        m_waiters.push_back(std::move(callback));
}

// Moves a run that starts at zero ahead by one frame, so its first tick already shows movement. At
// an interval of 8333 microseconds, 0 becomes 8333 and 8333 becomes 16666. Time that stands still
// or goes back without being zero drops the offset: 5000 after 8333 stays 5000.
std::chrono::microseconds DeferredPush::Clock::shift(toolkit::FrameTime elapsed)
{
    if (elapsed == toolkit::FrameTime(0))
        offset = frameInterval;
    else if (lastElapsed && *lastElapsed >= elapsed)
        offset = std::chrono::microseconds(0);
    lastElapsed = elapsed;
    return std::chrono::microseconds(elapsed) + offset;
}

std::unique_ptr<toolkit::AnimationController>
DeferredPush::createController(toolkit::TransitionRoute& route, toolkit::NavigatorState& navigator)
{
    toolkit::AnimationControllerOptions options;
    options.duration = route.transitionDuration();
    options.reverseDuration = route.reverseTransitionDuration();
    // The closure holds the clock by shared pointer, so the controller can go on ticking without
    // reaching into this object.
    std::shared_ptr<Clock> clock = m_clock;
    toolkit::NavigatorState* host = &navigator;
    options.elapsedTime = [clock, host](toolkit::FrameTime elapsed) {
        // The interval is read at the start of a run, before shift() uses it as the offset. An
        // unmounted navigator has no context to ask, and an interval of 0 leaves the time as it
        // is.
        if (elapsed == toolkit::FrameTime(0))
            clock->frameInterval =
                host->isMounted() ? frameIntervalOf(host->context()) : std::chrono::microseconds(0);
        return clock->shift(elapsed);
    };
    return toolkit::TickerMode::createAnimationController(navigator.context(), options);
}

void DeferredPush::push(toolkit::TransitionRoute& route, const std::function<void()>& push)
{
    toolkit::Ticker& ticker = route.controller().ticker();
    // A muted ticker gets the plain push, with no hold and no waiting.
    if (ticker.isMuted()) {
        push();
        return;
    }
    // Held before the push so that the motion cannot advance in between. The list is opened before
    // it too, because addHold() drops what arrives without one.
    ticker.setHeld(true);
    m_deferring = true;
    m_holds.emplace();
    push();
    toolkit::NavigatorState* navigator = route.navigator();
    if (!navigator)
        return;
    // The frame callback may run after the route has gone. It locks this pointer before it touches
    // any member of the deferred push.
    std::weak_ptr<toolkit::Route> weak = route.weak_from_this();
    toolkit::FrameScheduler& scheduler = navigator->context().scheduler();
    scheduler.addPostFrameCallback([this, weak](toolkit::FrameTime) { afterFirstFrame(weak); });
    // A post-frame callback does not bring about a frame by itself; without this request it could
    // wait until something else causes one.
    scheduler.scheduleFrame();
}

// Ignored when no push is waiting, since the list exists from push() until release().
void DeferredPush::addHold(std::shared_ptr<ArrivalReadiness> hold)
{
    if (m_holds)
        m_holds->push_back(std::move(hold));
}

void DeferredPush::afterFirstFrame(std::weak_ptr<toolkit::Route> weak)
{
    auto route = std::dynamic_pointer_cast<toolkit::TransitionRoute>(weak.lock());
    if (!route)
        return;
    // From here on, components that mount on the page no longer find the route deferring and do
    // not join.
    m_deferring = false;
    const bool waiting = m_holds && std::any_of(m_holds->begin(), m_holds->end(),
                                                [](const auto& hold) { return !hold->isReady(); });
    if (!waiting) {
        release(*route);
        return;
    }
    toolkit::NavigatorState* navigator = route->navigator();
    if (!navigator)
        return;
    // The last hold to become ready, or the limit, lets the motion go; a route whose navigator
    // has gone stays still and is discarded with it.
    auto finish = [this, weak](bool limitReached) {
        // May be called several times, by the holds and by the limit. Release empties the list, so
        // later calls find nothing left to do and return.
        auto alive = std::dynamic_pointer_cast<toolkit::TransitionRoute>(weak.lock());
        if (!alive || !m_holds || !alive->navigator() || !alive->navigator()->isMounted())
            return;
        const bool allReady = std::all_of(m_holds->begin(), m_holds->end(),
                                          [](const auto& hold) { return hold->isReady(); });
        if (limitReached || allReady)
            release(*alive);
    };
    m_limit =
        navigator->context().scheduler().timers().schedule(kHoldLimit, [finish] { finish(true); });
    // A hold that is already ready calls back at once, inside this loop. At least one other is
    // still waiting, so that call does not release, and the list is not emptied while it is being
    // walked.
    for (const auto& hold : *m_holds)
        hold->whenReady([finish] { finish(false); });
}

void DeferredPush::release(toolkit::TransitionRoute& route)
{
    // Cancelling the limit keeps it from firing into a later push of the same object.
    m_limit.cancel();
    m_holds.reset();
    // The ticker follows the ticker mode again: it stays still while that is off.
    route.controller().ticker().setHeld(false);
}

namespace {

// Registers one hold with the routes around it and lets go when the component becomes ready or
// leaves the tree, whichever comes first.
class ArrivalHoldState final : public toolkit::StateOf<ArrivalHold> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override { return component().child(); }

protected:
    void didChangeDependencies() override
    {
        // Dependencies can change again later; joining is tried just the first time, when the page
        // comes in.
        if (m_registered)
            return;
        m_registered = true;
        if (component().ready())
            return;
        std::vector<DeferredPush*> deferring;
        for (toolkit::ModalRoute* route : enclosingRoutesOf(context())) {
            auto* deferred = dynamic_cast<DeferredPushRoute*>(route);
            if (deferred && deferred->deferredPush().isDeferring())
                deferring.push_back(&deferred->deferredPush());
        }
        if (deferring.empty())
            return;
        // Nested routes may be deferring at the same time. They share one readiness, so a single
        // call releases the hold on all of them.
        m_readiness = std::make_shared<ArrivalReadiness>();
        for (DeferredPush* push : deferring)
            push->addHold(m_readiness);
    }
    void didUpdateComponent(const toolkit::Component&) override
    {
        if (component().ready())
            release();
    }
    // A component removed before it was ready must not keep the route waiting until the limit.
    void dispose() override { release(); }

private:
    void release()
    {
        // Taking the pointer out makes a second release, such as disposal after becoming ready, do
        // nothing.
        if (auto readiness = std::exchange(m_readiness, nullptr))
            readiness->markReady();
    }

    bool m_registered = false;
    std::shared_ptr<ArrivalReadiness> m_readiness;
};

// Follows the frames until the tickers settle; owns itself until done.
void settleStep(toolkit::FrameScheduler& scheduler, toolkit::FrameTime start, int besides,
                std::function<void()> done)
{
    // The allowance covers callbacks that are expected to go on: with besides at 1, one endless
    // animation does not prevent settling. Reaching the limit also calls done, so callers cannot
    // take the call as proof that everything is still.
    const bool settled = scheduler.transientCallbackCount() <= besides;
    if (settled || scheduler.timers().now() - start >= kSettleLimit) {
        done();
        return;
    }
    scheduler.addPostFrameCallback(
        [&scheduler, start, besides, done = std::move(done)](toolkit::FrameTime) mutable {
            settleStep(scheduler, start, besides, std::move(done));
        });
    scheduler.scheduleFrame();
}

bool isMoving(toolkit::AnimationStatus status)
{
    return status == toolkit::AnimationStatus::Forward ||
           status == toolkit::AnimationStatus::Reverse;
}

// Works through the routes one at a time, passing over those that have gone. An active route still
// offstage is looked at again after the next frame under the same index, as its animation does not
// count yet. Once it is onstage, its animation has to stop before the next route is taken.
void flushStep(toolkit::FrameScheduler& scheduler,
               std::shared_ptr<std::vector<std::weak_ptr<toolkit::Route>>> routes,
               std::size_t index, std::function<void()> done)
{
    while (index < routes->size() && !(*routes)[index].lock())
        ++index;
    if (index == routes->size()) {
        done();
        return;
    }
    auto route = std::static_pointer_cast<toolkit::ModalRoute>((*routes)[index].lock());
    if (route->isOffstage() && route->isActive()) {
        scheduler.addPostFrameCallback(
            [&scheduler, routes, index, done = std::move(done)](toolkit::FrameTime) mutable {
                flushStep(scheduler, routes, index, std::move(done));
            });
        scheduler.scheduleFrame();
        return;
    }
    whenAnimationStops(route->animation(),
                       [&scheduler, routes, index, done = std::move(done)]() mutable {
                           flushStep(scheduler, routes, index + 1, std::move(done));
                       });
}

} // namespace

std::unique_ptr<toolkit::State> ArrivalHold::createState() const
{
    return std::make_unique<ArrivalHoldState>();
}

void whenAnimationsSettle(toolkit::FrameScheduler& scheduler, std::function<void()> done,
                          int besides)
{
    // The start time is taken once and carried along, so the limit covers the whole wait and not a
    // single frame.
    settleStep(scheduler, scheduler.timers().now(), besides, std::move(done));
}

QCoro::Task<void> waitUntilAnimationsSettle(toolkit::FrameScheduler& scheduler, int besides)
{
    // The completer is copied into the callback, which may complete it before the await below is
    // reached when nothing is moving.
    reactive::SharedCompleter<void> settled;
    whenAnimationsSettle(
        scheduler, [settled]() mutable { settled.complete(); }, besides);
    co_await settled;
}

void whenAnimationStops(toolkit::Animation<double>& animation, std::function<void()> done)
{
    // An animation at rest sends no further status, so a listener alone might wait forever.
    if (!isMoving(animation.status())) {
        done();
        return;
    }
    // The id is known only once the listener has been added, yet the listener needs it to remove
    // itself; the shared cell carries it in. A change straight from forward to reverse keeps it
    // waiting.
    auto id = std::make_shared<toolkit::ListenerId>(0);
    *id = animation.addStatusListener([&animation, id, done = std::move(done)]() mutable {
        if (isMoving(animation.status()))
            return;
        // Removing the listener may destroy this closure: keep what is needed on the stack.
        auto callback = std::move(done);
        toolkit::Animation<double>* target = &animation;
        const toolkit::ListenerId listener = *id;
        target->removeStatusListener(listener);
        callback();
    });
}

void whenDeferredPushesFlushed(toolkit::BuildContext& context, std::function<void()> done)
{
    // The routes are recorded as they are now, and weakly, so waiting does not keep a discarded
    // route alive.
    auto routes = std::make_shared<std::vector<std::weak_ptr<toolkit::Route>>>();
    for (toolkit::ModalRoute* route : enclosingRoutesOf(context))
        routes->push_back(route->weak_from_this());
    flushStep(context.scheduler(), std::move(routes), 0, std::move(done));
}

QCoro::Task<void> flushDeferredPushes(toolkit::BuildContext& context)
{
    reactive::SharedCompleter<void> flushed;
    whenDeferredPushesFlushed(context, [flushed]() mutable { flushed.complete(); });
    co_await flushed;
}

} // namespace lumiq
