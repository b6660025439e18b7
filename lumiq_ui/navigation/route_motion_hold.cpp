/*
 * Delays callbacks while the routes around a page move and runs the latest one when they are
 * still. `RouteMotion` collects the animations and gesture notices to watch; `RouteMotionHold`
 * listens to them, stores a callback that comes during motion, and on a notice decides whether to
 * release it at once or after a frame and the running animations have settled. A generation number
 * makes a newer wait cancel an older one. `ArrivalCacheExtentBuilder` waits once in a similar way
 * before it gives a list its normal cache extent.
 */
#include "lumiq_ui/navigation/route_motion_hold.h"

#include "lumiq_ui/navigation/deferred_push.h"
#include "lumiq_ui/navigation/route_context.h"
#include "lumiq_ui/sheet/sheet_cover.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"

#include <algorithm>

namespace lumiq {

namespace {

bool isInMotion(const toolkit::Animation<double>& animation)
{
    return animation.status() == toolkit::AnimationStatus::Forward ||
           animation.status() == toolkit::AnimationStatus::Reverse;
}

} // namespace

// What can move around a page: the animations of the routes around it (and the cover of the
// outermost) and the gesture notices of their navigators. Each is kept with the route it
// belongs to, so that a route gone since is never touched.
class RouteMotion final {
public:
    // Exactly one of `animation` and `gesture` is set, and the methods choose their branch by
    // testing `animation`. `ofRoute` tells an entry whose route has gone from the cover animation,
    // which has no owner.
    struct Watched {
        bool ofRoute = true;
        std::weak_ptr<toolkit::Route> owner;
        toolkit::Animation<double>* animation = nullptr;
        toolkit::ValueNotifier<bool>* gesture = nullptr;
        toolkit::ListenerId id = 0;
    };

    explicit RouteMotion(toolkit::BuildContext& context)
    {
        const std::vector<toolkit::ModalRoute*> routes = enclosingRoutesOf(context);
        for (toolkit::ModalRoute* route : routes) {
            watched.push_back({true, route->weak_from_this(), &route->animation(), nullptr, 0});
            watched.push_back(
                {true, route->weak_from_this(), &route->secondaryAnimation(), nullptr, 0});
        }
        // The cover animation outlives every route.
        watched.push_back({false, {}, &coverAnimationOf(context), nullptr, 0});
        for (toolkit::ModalRoute* route : routes) {
            if (toolkit::NavigatorState* navigator = route->navigator())
                watched.push_back({true, route->weak_from_this(), nullptr,
                                   &navigator->userGestureInProgress(), 0});
        }
    }

    [[nodiscard]] bool isActive() const
    {
        return std::any_of(watched.begin(), watched.end(), [](const Watched& item) {
            return item.animation ? isInMotion(*item.animation) : item.gesture->value();
        });
    }
    // A route going forward at value 0 counts as active but not as advancing; at 0.2 it counts as
    // both. A gesture counts in both checks.
    [[nodiscard]] bool isAdvancing() const
    {
        return std::any_of(watched.begin(), watched.end(), [](const Watched& item) {
            return item.animation ? isInMotion(*item.animation) && item.animation->value() > 0
                                  : item.gesture->value();
        });
    }
    void addListeners(const std::function<void()>& listener)
    {
        for (Watched& item : watched)
            item.id = item.animation ? item.animation->addStatusListener(listener)
                                     : item.gesture->addListener(listener);
    }
    void removeListeners()
    {
        for (Watched& item : watched) {
            auto route = item.owner.lock();
            // With its route gone, the raw pointers of this entry may dangle, so it is skipped
            // without reading them.
            if (item.ofRoute && !route)
                continue;
            if (item.animation)
                item.animation->removeStatusListener(item.id);
            else if (route->navigator())
                item.gesture->removeListener(item.id);
        }
        watched.clear();
    }

    std::vector<Watched> watched;
};

bool isRouteMovingOf(toolkit::BuildContext& context)
{
    return RouteMotion(context).isActive();
}

RouteMotionHold::RouteMotionHold(toolkit::State& state) : m_state(state) {}

RouteMotionHold::~RouteMotionHold()
{
    detach();
}

void RouteMotionHold::didChangeDependencies()
{
    toolkit::ModalRoute* route = toolkit::ModalRoute::of(m_state.context());
    // Dependencies can change many times under one route; the watched set is rebuilt only when the
    // nearest route is a different one.
    if (m_motion && route == m_route)
        return;
    // The old listeners must go first, since replacing `m_motion` would lose the ids needed to
    // remove them.
    detach();
    m_route = route;
    m_motion = std::make_unique<RouteMotion>(m_state.context());
    m_motion->addListeners([this] { releaseHeld(); });
}

void RouteMotionHold::detach()
{
    if (m_motion)
        m_motion->removeListeners();
    m_motion.reset();
}

void RouteMotionHold::runHeld(std::function<void()> callback)
{
    run(std::move(callback), false);
}

void RouteMotionHold::runHeldWhileAdvancing(std::function<void()> callback)
{
    run(std::move(callback), true);
}

void RouteMotionHold::run(std::function<void()> callback, bool whileAdvancing)
{
    const bool moving =
        m_motion && (whileAdvancing ? m_motion->isAdvancing() : m_motion->isActive());
    // A direct run also drops a stored callback, so that an older update cannot run after this
    // newer one. While `m_held` is set, a call is stored even if nothing moves, and the settling
    // under way releases it.
    if (!m_held && !moving) {
        m_pending = nullptr;
        callback();
        return;
    }
    m_pending = std::move(callback);
}

void RouteMotionHold::releaseHeld()
{
    // Notices that a motion has started also come here, and the active check turns them away.
    if (!m_state.isMounted() || (m_motion && m_motion->isActive()))
        return;
    toolkit::FrameScheduler& scheduler = m_state.scheduler();
    if (scheduler.phase() == toolkit::SchedulerPhase::Idle &&
        scheduler.transientCallbackCount() == 0)
        releaseNow();
    else
        releaseAfterSettling();
}

void RouteMotionHold::releaseNow()
{
    // The hold and the stored callback are cleared before the callback runs, so that it can call
    // `runHeld` again without being stored or run twice. The new generation cancels a settling
    // still under way.
    ++m_generation;
    m_held = false;
    if (auto pending = std::exchange(m_pending, nullptr))
        pending();
}

void RouteMotionHold::releaseAfterSettling()
{
    const int generation = ++m_generation;
    m_held = true;
    toolkit::FrameScheduler& scheduler = m_state.scheduler();
    // The scheduled callbacks can outlive the hold, so `alive` is tested before `this` is used.
    const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
    auto settled = [this, alive, generation] {
        if (!alive.isAlive() || m_generation != generation || !m_state.isMounted())
            return;
        m_held = false;
        // If a motion began during the wait, the callback stays in `m_pending` until that motion
        // ends and `releaseHeld` runs again.
        if (!m_motion || !m_motion->isActive())
            releaseNow();
    };
    scheduler.addPostFrameCallback([&scheduler, alive, settled](toolkit::FrameTime) {
        if (alive.isAlive())
            whenAnimationsSettle(scheduler, settled);
    });
    // The post-frame callback needs a frame to follow, and none may be due.
    scheduler.scheduleFrame();
}

namespace {

class ArrivalCacheExtentBuilderState final
    : public toolkit::StateLifetime<ArrivalCacheExtentBuilder> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        return component().builder()(m_arrived ? std::nullopt : std::optional<double>(0.0));
    }

protected:
    void didChangeDependencies() override
    {
        if (std::exchange(m_started, true))
            return;
        toolkit::FrameScheduler& scheduler = context().scheduler();
        // Two waits in turn, first for the deferred pushes and then for the animations. Either may
        // end after the state has gone, hence the check in both callbacks.
        whenDeferredPushesFlushed(context(), [this, alive = alive(), &scheduler] {
            if (!alive.isAlive())
                return;
            whenAnimationsSettle(scheduler, [this, alive] {
                if (alive.isAlive())
                    setState([this] { m_arrived = true; });
            });
        });
    }

private:
    bool m_started = false;
    bool m_arrived = false;
};

} // namespace

std::unique_ptr<toolkit::State> ArrivalCacheExtentBuilder::createState() const
{
    return std::make_unique<ArrivalCacheExtentBuilderState>();
}

} // namespace lumiq
