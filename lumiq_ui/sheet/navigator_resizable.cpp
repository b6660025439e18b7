/*
 * Gives a navigator's box the size of its top page and moves it between page sizes as pages come
 * and go. Each page's content boundary reports a measured size to a shared table; the table
 * derives one current size, from the settled route or a running motion, and notifies the resizable
 * box, which lays out again and clips to it. Routes join the table by attaching and leave by
 * detaching, and pushes, reveals and drags in between pick the motion. The table holds raw route
 * pointers, so a route has to detach before it is destroyed.
 */
#include "lumiq_ui/sheet/navigator_resizable.h"

#include "lumiq_ui/sheet/sheet_cover.h"

#include "reactive/lifetime_token.h"
#include "toolkit/painting/clip_behavior.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_shifted_box.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/transition_route.h"

#include <QPainterPath>

#include <cmath>
#include <limits>

namespace lumiq {
namespace {

// Marks a size that is not measured yet. Being infinite, it fails isFiniteSize, so no motion
// interpolates with it.
constexpr double kUnmeasured = std::numeric_limits<double>::infinity();

bool isFiniteSize(QSizeF size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height());
}

// Accepts null and answers false, which whenStatus relies on when it has nothing to settle on.
bool isTopRoute(const toolkit::Route* route)
{
    return route && route->isCurrent();
}

// Sizes itself to the route sizes' current size and clips the navigator to it.
class RenderResizableBox final : public toolkit::RenderShiftedBox {
public:
    explicit RenderResizableBox(std::shared_ptr<RouteSizes> sizes) : m_sizes(std::move(sizes))
    {
        // The callback captures this, so the destructor removes it; the shared pointer keeps the
        // table alive until then.
        m_listener = m_sizes->addListener([this] { sizesChanged(); });
    }
    ~RenderResizableBox() override { m_sizes->removeListener(m_listener); }

protected:
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override
    {
        return constraints.constrain(m_sizes->currentSize());
    }
    void performLayout() override
    {
        // The child gets the full constraints rather than the animated size, so pages do not
        // reflow at every step of a motion. It goes first because pages report their sizes while
        // being laid out, and the size read below should include them.
        if (child())
            child()->layout(constraints());
        setSize(constraints().constrain(m_sizes->currentSize()));
    }
    void paint(toolkit::PaintingContext& context, QPointF offset) override
    {
        if (!child())
            return;
        QPainterPath clip;
        clip.addRect(QRectF(QPointF(), size()));
        context.pushClipPath(offset, clip, toolkit::ClipBehavior::HardEdge,
                             [this](toolkit::PaintingContext& inner, QPointF at) {
                                 inner.paintChild(*child(), at);
                             });
    }

private:
    void sizesChanged()
    {
        // Sizes measured during layout take effect in the next frame.
        if (m_sizes->scheduler().phase() != toolkit::SchedulerPhase::PersistentCallbacks) {
            markNeedsLayout();
            return;
        }
        // By the time the callback runs the box may have been destroyed, hence the lifetime check.
        // The frame is requested explicitly because nothing else may ask for one.
        m_sizes->scheduler().addPostFrameCallback(
            [this, alive = m_lifetime.watch()](toolkit::FrameTime) {
                if (alive.isAlive())
                    markNeedsLayout();
            });
        m_sizes->scheduler().scheduleFrame();
    }

    std::shared_ptr<RouteSizes> m_sizes;
    toolkit::ListenerId m_listener = 0;
    // Last, so that a layout asked for after the box has gone is dropped.
    reactive::LifetimeToken m_lifetime;
};

class ResizableBox final : public toolkit::RenderComponent {
public:
    ResizableBox(std::shared_ptr<RouteSizes> sizes, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_sizes(std::move(sizes))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderResizableBox>(m_sizes);
    }

private:
    std::shared_ptr<RouteSizes> m_sizes;
};

class NavigatorResizableState final : public toolkit::StateOf<NavigatorResizable> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<RouteSizesScope>(
            m_sizes, std::make_shared<ResizableBox>(m_sizes, component().navigator()));
    }

protected:
    // Made once per state, so rebuilds keep the same table, which the render box and the attached
    // routes go on using.
    void initState() override { m_sizes = std::make_shared<RouteSizes>(scheduler()); }

private:
    std::shared_ptr<RouteSizes> m_sizes;
};

// Lays its child out loosely and reports the child's size for its route.
class RenderContentBoundary final : public toolkit::RenderShiftedBox {
public:
    // Holds both weakly: layout goes on without reporting once the table or the route is gone. The
    // route has to be owned by a shared pointer, or the weak one is empty from the start.
    RenderContentBoundary(std::weak_ptr<RouteSizes> sizes, const toolkit::Route& route)
        : m_sizes(std::move(sizes)), m_route(route.weak_from_this())
    {}

protected:
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override
    {
        return constraints.biggest();
    }
    void performLayout() override
    {
        // The boundary fills its constraints and falls back to the child's size only on an
        // unbounded axis. Under 400 × 800, a child that wants 400 × 300 leaves the boundary at 400
        // × 800 while 400 × 300 is reported.
        QSizeF own = constraints().biggest();
        if (child()) {
            child()->layout(constraints().loosen(), toolkit::ParentUsesSize::Yes);
            const QSizeF measured = child()->size();
            if (!std::isfinite(own.width()))
                own.setWidth(measured.width());
            if (!std::isfinite(own.height()))
                own.setHeight(measured.height());
            const auto route = m_route.lock();
            if (const auto sizes = m_sizes.lock(); route && sizes)
                sizes->reportSize(*route, measured);
        }
        setSize(own);
    }

private:
    std::weak_ptr<RouteSizes> m_sizes;
    std::weak_ptr<const toolkit::Route> m_route;
};

class ContentBoundary final : public toolkit::RenderComponent {
public:
    ContentBoundary(std::weak_ptr<RouteSizes> sizes, const toolkit::Route& route,
                    toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_sizes(std::move(sizes)),
          m_route(route)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderContentBoundary>(m_sizes, m_route);
    }

private:
    std::weak_ptr<RouteSizes> m_sizes;
    const toolkit::Route& m_route;
};

} // namespace

// Both ends are functions asked anew at each call, so a page measured mid-motion shifts the path.
// From 400 × 300 to 400 × 500 at progress 0.25 gives 400 × 350; an unmeasured end gives nothing.
std::optional<QSizeF> RouteSizes::SizeMotion::value() const
{
    const QSizeF from = begin();
    if (!isFiniteSize(from))
        return std::nullopt;
    const QSizeF to = end();
    if (!isFiniteSize(to))
        return std::nullopt;
    const double t = progress->value();
    return QSizeF(from.width() + (to.width() - from.width()) * t,
                  from.height() + (to.height() - from.height()) * t);
}

// The listeners sit on animations that belong to the routes and capture this, so they must not
// outlive the table.
RouteSizes::~RouteSizes()
{
    dropMotion();
    for (const auto& [route, watch] : m_watches)
        watch.first->animation().removeStatusListener(watch.second);
}

QSizeF RouteSizes::sizeOf(const toolkit::Route* route) const
{
    const auto at = m_sizes.find(route);
    return at != m_sizes.end() ? at->second : QSizeF(kUnmeasured, kUnmeasured);
}

// A running motion takes precedence over the settled route. When neither yields a finite size, the
// last known one is repeated, so the box stays put instead of jumping while a page is unmeasured.
QSizeF RouteSizes::currentSize()
{
    const std::optional<QSizeF> value = m_motion ? m_motion->value() : sizeOf(m_current);
    if (value && isFiniteSize(*value)) {
        m_lastSize = value;
        return *value;
    }
    return m_lastSize.value_or(QSizeF(kUnmeasured, kUnmeasured));
}

void RouteSizes::settleOn(toolkit::Route* route)
{
    // Taken before the motion goes, since afterwards the size comes from the new route; listeners
    // hear only of a real difference.
    const QSizeF before = currentSize();
    dropMotion();
    m_current = route;
    if (currentSize() != before)
        notifyListeners();
}

void RouteSizes::follow(SizeMotion motion)
{
    // The old listener has to go while its motion and id are still stored, as both are overwritten
    // next.
    dropMotion();
    m_motion = std::move(motion);
    m_motionListener = m_motion->progress->addListener([this] { notifyListeners(); });
}

void RouteSizes::dropMotion()
{
    if (m_motion)
        m_motion->progress->removeListener(m_motionListener);
    m_motion.reset();
}

// Stored during a motion as well. The motion reads its ends from this table, so the comparison
// also catches a report that shifts the motion.
void RouteSizes::reportSize(const toolkit::Route& route, QSizeF size)
{
    const QSizeF before = currentSize();
    m_sizes[&route] = size;
    if (currentSize() != before)
        notifyListeners();
}

void RouteSizes::forgetRoute(const toolkit::Route& route)
{
    m_sizes.erase(&route);
    m_below.erase(&route);
    if (const auto watch = m_watches.find(&route); watch != m_watches.end()) {
        watch->second.first->animation().removeStatusListener(watch->second.second);
        m_watches.erase(watch);
    }
    if (m_dragging == &route)
        m_dragging = nullptr;
    // Worked out before the clean-up below, which clears the very fields it tests.
    const bool drove = (m_motion && m_motion->owner == &route) || m_current == &route;
    if (m_motion && m_motion->owner == &route)
        dropMotion();
    if (m_current == &route)
        m_current = nullptr;
    // A leaving page that went before its motion reported its end hands over to the page on top.
    if (drove)
        settleOnTop();
}

// Looks only among registered routes. If none is on top, the settled route becomes null and the
// last known size stays.
void RouteSizes::settleOnTop()
{
    for (const auto& [candidate, size] : m_sizes) {
        (void)size;
        if (isTopRoute(candidate)) {
            settleOn(const_cast<toolkit::Route*>(candidate));
            return;
        }
    }
    settleOn(nullptr);
}

void RouteSizes::routeInstalled(const toolkit::Route& route, const toolkit::Route* below)
{
    // Registered before it is measured, so that settleOnTop and routeAboveChanged can already find
    // the route.
    m_sizes[&route] = QSizeF(kUnmeasured, kUnmeasured);
    m_below[&route] = below;
}

void RouteSizes::routeAdded(toolkit::Route& route)
{
    if (isTopRoute(&route))
        settleOn(&route);
}

// Waits for the route's animation to come to rest, at either end, and then settles on the given
// route if the rest status is the expected one and that route is on top. A route has one watch at
// a time; a new one replaces the old, as when a page is popped while still coming in.
void RouteSizes::whenStatus(toolkit::TransitionRoute& route, toolkit::AnimationStatus status,
                            toolkit::Route* settle)
{
    if (const auto old = m_watches.find(&route); old != m_watches.end()) {
        old->second.first->animation().removeStatusListener(old->second.second);
        m_watches.erase(old);
    }
    const toolkit::ListenerId id =
        route.animation().addStatusListener([this, &route, status, settle] {
            const toolkit::AnimationStatus now = route.animation().status();
            if (now != toolkit::AnimationStatus::Dismissed &&
                now != toolkit::AnimationStatus::Completed)
                return;
            const auto watch = m_watches.find(&route);
            if (watch == m_watches.end())
                return;
            // Removing the watch ends this callback's captures: keep what is still needed.
            RouteSizes* self = this;
            toolkit::Route* settleOn = now == status ? settle : nullptr;
            const toolkit::ListenerId own = watch->second.second;
            m_watches.erase(watch);
            route.animation().removeStatusListener(own);
            if (isTopRoute(settleOn))
                self->settleOn(settleOn);
        });
    m_watches[&route] = {&route, id};
}

void RouteSizes::routePushed(toolkit::TransitionRoute& route)
{
    if (route.animation().isCompleted()) {
        settleOn(&route);
        return;
    }
    // Taken from the box as it is now, possibly in the middle of another motion, so the new motion
    // starts without a jump.
    const QSizeF from = currentSize();
    // The new page's size is read at every frame: it measures itself while it comes in.
    follow({[from] { return from; }, [this, &route] { return sizeOf(&route); }, &route.animation(),
            &route});
    whenStatus(route, toolkit::AnimationStatus::Completed, &route);
}

// Keeps the page below up to date for a later drag; routes that never joined the table are
// ignored.
void RouteSizes::routeAboveChanged(const toolkit::Route& route, const toolkit::Route* next)
{
    if (next && m_sizes.contains(next))
        m_below[next] = &route;
}

void RouteSizes::revealFrom(toolkit::Route& route, toolkit::Route* leaving)
{
    // A drag-back drives the size itself.
    if (leaving && leaving == m_dragging)
        return;
    if (!isTopRoute(&route))
        return;
    auto* other = dynamic_cast<toolkit::TransitionRoute*>(leaving);
    // With no animation left to follow, the size switches at once. This also keeps the zero
    // progress of a dismissed route out of the division below.
    if (!other || other->animation().isDismissed()) {
        settleOn(&route);
        return;
    }
    // The leaving page's animation runs down to 0, so the revealed page's size is the beginning of
    // the motion and the present size its end.
    const double t0 = other->animation().value();
    const QSizeF from = currentSize();
    std::function<QSizeF()> end = [from] { return from; };
    if (t0 != 1.0) {
        // Aimed so that the size is `from` now and the revealed page's at dismissal.
        end = [this, &route, from, t0] {
            // For a present height of 450, a revealed height of 300 and t0 = 0.5, the end is (450
            // - 150) / 0.5 = 600. The motion then gives 300 + 300 × 0.5 = 450 now and 300 at
            // progress 0.
            const QSizeF target = sizeOf(&route);
            return QSizeF((from.width() - target.width() * (1 - t0)) / t0,
                          (from.height() - target.height() * (1 - t0)) / t0);
        };
    }
    follow({[this, &route] { return sizeOf(&route); }, std::move(end), &other->animation(), other});
    whenStatus(*other, toolkit::AnimationStatus::Dismissed, &route);
}

// Ties the size to the dragged page's own animation: the present size at 1, the lower page's at 0.
// Without a known page below there is nothing to aim at, and the drag leaves the size alone.
void RouteSizes::beginDrag(toolkit::TransitionRoute& route)
{
    const auto below = m_below.find(&route);
    if (below == m_below.end() || !below->second)
        return;
    const QSizeF from = currentSize();
    const toolkit::Route* lower = below->second;
    follow({[this, lower] { return sizeOf(lower); }, [from] { return from; }, &route.animation(),
            &route});
    m_dragging = &route;
}

void RouteSizes::endDrag(const toolkit::Route& route)
{
    if (m_dragging != &route)
        return;
    m_dragging = nullptr;
    // Whichever page is on top now decides, so a cancelled drag returns to the dragged page and a
    // completed one goes to the page below. If another motion took over meanwhile, it is left
    // running.
    if (m_motion && m_motion->owner == &route)
        settleOnTop();
}

std::shared_ptr<RouteSizes> RouteSizesScope::maybeOf(toolkit::BuildContext& context)
{
    const auto* scope = context.findInherited<RouteSizesScope>();
    return scope ? scope->m_sizes : nullptr;
}

std::unique_ptr<toolkit::State> NavigatorResizable::createState() const
{
    return std::make_unique<NavigatorResizableState>();
}

toolkit::ComponentPtr contentBoundary(std::weak_ptr<RouteSizes> sizes, const toolkit::Route& route,
                                      toolkit::ComponentPtr child)
{
    return std::make_shared<ContentBoundary>(std::move(sizes), route, std::move(child));
}

ResizableNavigatorRoute::~ResizableNavigatorRoute() = default;

// Outside a resizable navigator no table is found and m_route stays null, which turns detachSizes
// into a no-op.
void ResizableNavigatorRoute::attachSizes(toolkit::TransitionRoute& route,
                                          std::function<bool()> isDragging)
{
    toolkit::NavigatorState* navigator = route.navigator();
    const std::shared_ptr<RouteSizes> sizes =
        navigator ? RouteSizesScope::maybeOf(navigator->context()) : nullptr;
    if (!sizes)
        return;
    m_sizes = sizes;
    m_route = &route;
    sizes->routeInstalled(route, SheetCoverRoute::routeBelow(route));
    m_gestureListener = navigator->userGestureInProgress().addListener(
        [this, navigator, isDragging = std::move(isDragging)] {
            const auto table = m_sizes.lock();
            if (!table)
                return;
            if (navigator->userGestureInProgress().value()) {
                // The gesture flag belongs to the navigator and reaches every attached route, so
                // isDragging picks out the one concerned. m_dragReported makes sure a drag begins
                // once and ends only if it began here.
                if (isDragging() && !m_dragReported) {
                    m_dragReported = true;
                    table->beginDrag(*m_route);
                }
            } else if (std::exchange(m_dragReported, false)) {
                table->endDrag(*m_route);
            }
        });
}

void ResizableNavigatorRoute::detachSizes()
{
    if (!m_route)
        return;
    if (toolkit::NavigatorState* navigator = m_route->navigator())
        navigator->userGestureInProgress().removeListener(m_gestureListener);
    // The table is told while m_route is still set; clearing both fields afterwards makes a second
    // call harmless.
    if (const auto table = m_sizes.lock())
        table->forgetRoute(*m_route);
    m_sizes.reset();
    m_route = nullptr;
}

} // namespace lumiq
