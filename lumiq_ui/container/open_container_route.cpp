/*
 * Drives one container transform from the closed view's place on the page below to a full page and
 * back. A push measures the closed view, borrows it from its page and runs a spring on the
 * controller from 0 to 1; a pop runs it down again, and its dismissal hands the view back. A drag
 * bypasses that spring: pointer moves go through a follower into `m_followOffset`, from which
 * frame and bar state are worked out. On release the page either springs back or pops, and the pop
 * then starts a flight from where the drag left it. `m_dragging` outlives the pointer until that
 * settles, while `m_tracking` ends with the release.
 */
#include "lumiq_ui/container/open_container_route.h"

#include "lumiq_ui/container/container_drag.h"
#include "lumiq_ui/container/container_transition.h"
#include "lumiq_ui/container/hideable.h"
#include "lumiq_ui/motion/arriving_simulation.h"
#include "lumiq_ui/navigation/keyboard_inset_hold.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/physics/spring_simulation.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/snapshot.h"
#include "toolkit/widgets/stateless_component.h"

#include <algorithm>
#include <cmath>

namespace lumiq {

namespace {

constexpr double kContainerHeldOpen = 0.999999;
// Share of the page's extent along the drag axis that makes a progress of 1: 480 on a page 800
// tall.
constexpr double kContainerDragShare = 0.6;
// `dragScale()` in the header has the same 0.4 as a literal. `startFlight` derives the scale's
// velocity from this one, so the two have to change together.
constexpr double kContainerDragShrink = 0.4;
constexpr double kContainerPopDistance = 150.0;
// Seconds of release velocity added to the distance before it is held against
// `kContainerPopDistance`.
constexpr double kContainerProjection = 0.1;

const toolkit::SpringDescription& containerReturnSpring()
{
    static const auto spring = toolkit::SpringDescription::withDurationAndBounce(0.250, 0.0);
    return spring;
}

// For the first move of a drag. It is slower than the follow spring (0.200 against 0.080), so the
// page eases out of its place before it keeps close to the finger.
const toolkit::SpringDescription& containerFirstFollowSpring()
{
    static const auto spring = toolkit::SpringDescription::withDurationAndBounce(0.200, 0.0);
    return spring;
}

// The same spring the other drag-back routes follow a finger with.
const toolkit::SpringDescription& containerFollowSpring()
{
    static const auto spring = toolkit::SpringDescription::withDurationAndBounce(0.080, 0.15);
    return spring;
}

// In progress units, as `animateTo` runs its spring between 0 and 1 and not over pixels.
toolkit::Tolerance containerTolerance()
{
    return {0.001, 0.001, 0.01};
}

double alongAxis(QPointF offset, toolkit::DragAxis axis)
{
    return axis == toolkit::DragAxis::Vertical ? offset.y() : offset.x();
}

// Drag offsets are kept with positive x pointing the way back. Right-to-left layouts mirror x for
// the screen: (30, 10) becomes (-30, 10); y is left alone.
QPointF physicalOffset(QPointF backSpace, toolkit::TextDirection direction)
{
    return direction == toolkit::TextDirection::RightToLeft ? QPointF(-backSpace.x(), backSpace.y())
                                                            : backSpace;
}

// A null shape fails both casts and gives the default radius, as does an outline of some other
// kind.
toolkit::BorderRadius shapeRadiusOf(const std::shared_ptr<const toolkit::ShapeBorder>& shape)
{
    if (auto* s = dynamic_cast<const toolkit::RoundedSuperellipseBorder*>(shape.get()))
        return s->radius();
    if (auto* r = dynamic_cast<const toolkit::RoundedRectangleBorder*>(shape.get()))
        return r->radius();
    return {};
}

QRectF centredOn(QPointF centre, double width, double height)
{
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

// Builds its child from its own context, under the key it is given: the closed view keeps its
// element when it moves between the page and the route.
class ContextBuilder final : public toolkit::StatelessComponent {
public:
    ContextBuilder(std::function<toolkit::ComponentPtr(toolkit::BuildContext&)> builder,
                   toolkit::Key key)
        : StatelessComponent(std::move(key)), m_builder(std::move(builder))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return m_builder(context);
    }

private:
    std::function<toolkit::ComponentPtr(toolkit::BuildContext&)> m_builder;
};

// Both the closed and the open view are put on this surface with default options.
toolkit::ComponentPtr plainContainerSurface(toolkit::ComponentPtr child)
{
    return std::make_shared<Surface>(SurfaceOptions{}, std::move(child));
}

} // namespace

// The radius is read from the shape once, here. The closed view's snapshot controller starts
// enabled and is left so; the open one starts disabled and is switched by `updateOpenSnapshot`.
OpenContainerRoute::OpenContainerRoute(ClosedViewBuilder closedBuilder, OpenViewBuilder openBuilder,
                                       std::shared_ptr<const toolkit::ShapeBorder> shape,
                                       toolkit::GlobalKey hideableKey,
                                       toolkit::GlobalKey closedBuilderKey)
    : m_closedBuilder(std::move(closedBuilder)), m_openBuilder(std::move(openBuilder)),
      m_closedRadius(shapeRadiusOf(shape)), m_hideableKey(std::move(hideableKey)),
      m_closedBuilderKey(std::move(closedBuilderKey)),
      m_closedSnapshot(std::make_shared<toolkit::SnapshotController>(true)),
      m_openSnapshot(std::make_shared<toolkit::SnapshotController>(false))
{}

// Defined here because the header only forward-declares `OffsetFollower`, and deleting through the
// `unique_ptr` needs the full type.
OpenContainerRoute::~OpenContainerRoute() = default;

const toolkit::SpringDescription& OpenContainerRoute::openSpring()
{
    static const auto spring = toolkit::SpringDescription::withDurationAndBounce(0.340, 0.0);
    return spring;
}

// Has a little bounce where the opening has none, so the closed size may be overshot slightly on
// the way back.
const toolkit::SpringDescription& OpenContainerRoute::closeSpring()
{
    static const auto spring = toolkit::SpringDescription::withDurationAndBounce(0.340, 0.08);
    return spring;
}

// The speed for a whole opening from 0. `animateTo` scales it by the distance left, so an opening
// from 0.25 starts at three quarters of it.
double OpenContainerRoute::openSpeed()
{
    return 0.016 * openSpring().stiffness;
}

// Computed from the same spring and starting speed that `animateTo` uses, so that the reported
// time agrees with the motion. It is worked out once; a change to either value has to go through
// `openSpring` or `openSpeed`.
std::chrono::milliseconds OpenContainerRoute::transitionDuration() const
{
    static const auto duration = springSettleDuration(openSpring(), openSpeed());
    return duration;
}

// Assumes a close from rest. A pop in mid-motion starts with another velocity, and this figure
// does not follow it.
std::chrono::milliseconds OpenContainerRoute::reverseTransitionDuration() const
{
    static const auto duration = springSettleDuration(closeSpring(), 0.0);
    return duration;
}

// Reports a finished entry whatever the controller is doing, because `ContainerTransition` draws
// the growth. One stopped animation serves all routes of this type.
toolkit::Animation<double>& OpenContainerRoute::cardEntry() const
{
    static toolkit::StoppedAnimation complete(1.0, toolkit::AnimationStatus::Completed);
    return complete;
}

void OpenContainerRoute::install()
{
    CardRoute::install();
    // Each step of the follower refreshes the snapshot and bar state through this listener;
    // `dispose` removes it.
    m_followListener = m_followOffset.addListener([this] { updateOpenSnapshot(); });
}

void OpenContainerRoute::didPush()
{
    toolkit::BuildContext* source = m_hideableKey.currentContext();
    toolkit::ModalRoute* sourceRoute = source ? toolkit::ModalRoute::enclosing(*source) : nullptr;
    // Held weakly, since the page below can leave the navigator while this route is still there.
    m_sourceRoute = sourceRoute ? sourceRoute->weak_from_this() : std::weak_ptr<toolkit::Route>();
    auto* card = dynamic_cast<CardRoute*>(sourceRoute);
    // Has to be known before the measurement on the next line, which divides the page's recession
    // out of the rectangle.
    m_sourceRecedes = card && card->canTransitionTo(*this);
    takeMeasurements(false);
    m_deferredPush.push(*this, [this] { ModalRoute::didPush(); });
    animateTo(1.0);
}

// Turns the route towards closed. A pop during a drag flies home from the dragged place; any other
// springs to 0 from the current value. If the base refuses the pop, no motion is started.
bool OpenContainerRoute::didPop(const toolkit::RouteResult& result)
{
    takeMeasurements(true);
    // Read before the base class handles the pop, so that nothing it does to the controller can
    // lose it. A pop at 0.4 while still opening thus begins with the upward speed and turns round
    // without a jolt.
    std::optional<double> velocity;
    if (controller().isRunning())
        velocity = controller().velocity();
    if (!ModalRoute::didPop(result))
        return false;
    if (m_dragging)
        startFlight();
    else if (!controller().isDismissed())
        animateTo(0.0, velocity);
    return true;
}

// The exact comparison with 1.0 tells opening from closing, so callers pass 1.0 or 0.0. Without a
// given velocity an opening gets its starting speed and a closing starts from rest.
void OpenContainerRoute::animateTo(double target, std::optional<double> velocity)
{
    toolkit::AnimationController& motion = controller();
    const bool opening = target == 1.0;
    const double v = velocity.value_or(opening ? (target - motion.value()) * openSpeed() : 0.0);
    toolkit::SpringSimulation spring(opening ? openSpring() : closeSpring(), motion.value(), target,
                                     v, containerTolerance(), toolkit::SnapToEnd::Yes);
    auto simulation = std::make_shared<ArrivingSimulation>(spring, target);
    if (opening) {
        motion.animateWith(std::move(simulation), toolkit::AnimationDirection::Forward);
    } else {
        motion.stop();
        motion.animateWith(std::move(simulation), toolkit::AnimationDirection::Reverse);
    }
}

// A close action kept by the open view and called after the route has left the navigator does
// nothing.
void OpenContainerRoute::closeContainer(toolkit::RouteResult returnValue)
{
    if (toolkit::NavigatorState* nav = navigator(); nav && isActive())
        nav->pop(std::move(returnValue));
}

// Null once the source is no longer in the tree, so callers check it each time.
HideableState* OpenContainerRoute::hideable() const
{
    return m_hideableKey.currentState<HideableState>();
}

// On a push the page below is already laid out and is measured at once. On a pop the measurement
// waits for the next frame, so that it sees the layout the page has by then.
void OpenContainerRoute::takeMeasurements(bool afterNextFrame)
{
    toolkit::NavigatorState* nav = navigator();
    if (!nav)
        return;
    if (!afterNextFrame) {
        measureInSourceRoute();
        return;
    }
    const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
    toolkit::FrameScheduler& scheduler = nav->context().scheduler();
    scheduler.addPostFrameCallback([this, alive](toolkit::FrameTime) {
        // A route that has closed before the frame came has handed its view back. Measuring now
        // would set `m_closedMeasured` again and take the view from the page a second time.
        if (!alive.isAlive() || !navigator() || controller().isDismissed())
            return;
        measureInSourceRoute();
    });
    scheduler.scheduleFrame();
}

// Finds the closed view's rectangle in the navigator's coordinates and moves the view into this
// route. If a part is missing or not laid out, it returns early and leaves the previous rectangle
// and flag as they were.
void OpenContainerRoute::measureInSourceRoute()
{
    toolkit::BuildContext* source = m_hideableKey.currentContext();
    toolkit::RenderBox* box = m_hideableKey.currentRenderBox();
    toolkit::NavigatorState* nav = navigator();
    toolkit::RenderBox* frame = nav ? nav->context().findRenderBox() : nullptr;
    if (!source || !box || !frame || !frame->isAttached() || !box->isAttached() || !box->hasSize())
        return;
    QRectF rect = box->transformTo(frame).mapRect(QRectF(QPointF(), box->size()));
    // Stores the rectangle as if the page below had not receded. At a recession scale of 0.95, a
    // row shown 190 wide is kept as 200, and `sourceRect` turns it back into 190.
    if (m_sourceRecedes) {
        const double f = recessionScale(frame->size().width(), sourceSecondary());
        if (f > 0)
            rect = scaledAbout(rect, frame->size(), 1.0 / f);
    }
    // Takes the scopes between the source and the navigator, so that the closed view still finds
    // them when it is built in this route.
    m_capturedThemes = toolkit::CapturedScopes::capture(*source, &nav->context());
    m_closedRect = rect;
    // The page swaps the view for an empty box before the flag lets `buildPage` build it here, as
    // both places use the same global key.
    if (HideableState* wrapper = hideable())
        wrapper->setPlaceholderSize(rect.size());
    m_closedMeasured = true;
    m_closedChanges.replaceValue(m_closedChanges.value() + 1);
}

// Gives 0, meaning no recession, when the source has gone or has left its navigator.
double OpenContainerRoute::sourceSecondary() const
{
    auto route = std::dynamic_pointer_cast<toolkit::TransitionRoute>(m_sourceRoute.lock());
    return route && route->navigator() ? route->secondaryAnimation().value() : 0.0;
}

std::optional<QRectF> OpenContainerRoute::sourceRect(QSizeF size) const
{
    if (!m_closedRect || !m_sourceRecedes)
        return m_closedRect;
    return scaledAbout(*m_closedRect, size, recessionScale(size.width(), sourceSecondary()));
}

void OpenContainerRoute::onAnimationStatus(toolkit::AnimationStatus status)
{
    // Runs before the navigator hears of a dismissal, so that the closed view goes back to the
    // page while the route is still in the tree and keeps its state.
    if (status == toolkit::AnimationStatus::Completed && !m_closedMeasured) {
        // The closed view was never measured and so is still built in the page: it is hidden there
        // while the open page covers it.
        if (HideableState* wrapper = hideable())
            wrapper->setVisible(false);
    } else if (status == toolkit::AnimationStatus::Dismissed) {
        // The page gets its view back first; then the flag is cleared and the counter bumped,
        // which makes `buildPage` drop it here. `m_closedRect` is kept for what still paints from
        // it. With the wrapper gone, nothing is handed over.
        if (HideableState* wrapper = hideable()) {
            wrapper->setPlaceholderSize(std::nullopt);
            wrapper->setVisible(true);
            if (m_closedMeasured) {
                m_closedMeasured = false;
                m_closedChanges.replaceValue(m_closedChanges.value() + 1);
            }
            refreshSourceCard();
        }
    }
    updateOpenSnapshot();
    CardRoute::onAnimationStatus(status);
}

void OpenContainerRoute::refreshSourceCard()
{
    if (auto card = std::dynamic_pointer_cast<CardRoute>(m_sourceRoute.lock());
        card && card->navigator())
        card->updateBarItems();
}

void OpenContainerRoute::updateOpenSnapshot()
{
    if (!navigator())
        return;
    // Snapshots are allowed while the page moves; at rest it is drawn live.
    m_openSnapshot->setAllowSnapshotting(!animation().isCompleted());
    updateBarItems();
    refreshSourceCard();
}

BarItems OpenContainerRoute::updateBarItems()
{
    BarItems items = cardBarItems();
    if (!animation().isCompleted()) {
        if (m_tracking && !m_dismissal)
            items = {true, true, true,
                     std::clamp(1.0 - dragProgress() / kContainerDragShare, 0.0, 1.0)};
        else
            items = {true, true, items.shown && !m_dismissal, std::nullopt};
    }
    publishBarItems(items);
    return items;
}

std::optional<double> OpenContainerRoute::barTracking() const
{
    if (!m_tracking || m_dismissal)
        return std::nullopt;
    // Stays at 0 for the first 0.4 of progress, then climbs to 1 at full progress: 0.7 gives 0.5.
    return std::clamp((dragProgress() - 0.4) / 0.6, 0.0, 1.0);
}

// Built once and reused, so rebuilds get the same component. Its open action is empty, and
// pointers, focus and semantics are shut out: while it is here the view is a picture of the row
// and not a control.
toolkit::ComponentPtr OpenContainerRoute::closedChild()
{
    if (m_closedChild)
        return m_closedChild;
    auto builder = std::make_shared<ClosedView>(
        m_closedBuilder, [] {}, m_closedBuilderKey.key());
    toolkit::FocusOptions noFocus;
    noFocus.canRequestFocus = false;
    noFocus.skipTraversal = true;
    noFocus.descendantsAreFocusable = false;
    m_closedChild = std::make_shared<toolkit::PointerBarrier>(
        toolkit::PointerPolicy::Ignore,
        std::make_shared<toolkit::Focus>(
            noFocus,
            std::make_shared<toolkit::ExcludeSemantics>(std::make_shared<toolkit::Snapshot>(
                m_closedSnapshot, plainContainerSurface(std::move(builder))))));
    return m_closedChild;
}

toolkit::ComponentPtr OpenContainerRoute::buildPage(toolkit::BuildContext&)
{
    // Made outside the listening builder, so a change of the closed view's state passes the same
    // component on and leaves the open page alone.
    auto open = std::make_shared<toolkit::Snapshot>(
        m_openSnapshot, std::make_shared<toolkit::RepaintBoundary>(
                            plainContainerSurface(std::make_shared<ContextBuilder>(
                                [this](toolkit::BuildContext& context) -> toolkit::ComponentPtr {
                                    return std::make_shared<KeyboardInsetHold>(
                                        m_openBuilder(context, [this](toolkit::RouteResult value) {
                                            closeContainer(std::move(value));
                                        }));
                                },
                                toolkit::Key()))));
    // The builder shares ownership of the route, which keeps it alive for as long as the tree
    // holds the builder.
    auto self = std::static_pointer_cast<OpenContainerRoute>(shared_from_this());
    return std::make_shared<toolkit::ListenableBuilder>(
        m_closedChanges, [self, open](toolkit::BuildContext& context) -> toolkit::ComponentPtr {
            const ColorScheme& scheme = colorSchemeOf(context);
            toolkit::ComponentPtr closed;
            // Null before the first measurement and after the hand-back, when the page has the
            // view under its key.
            if (self->m_closedMeasured) {
                closed = self->closedChild();
                if (self->m_capturedThemes)
                    closed = self->m_capturedThemes->wrap(closed);
            }
            return std::make_shared<ContainerTransition>(
                self, toolkit::Color(colorIn(SurfaceLevel::Page, scheme)),
                toolkit::Color(scheme.surface), std::move(closed), open);
        });
}

toolkit::ComponentPtr OpenContainerRoute::buildTransitions(toolkit::BuildContext& context,
                                                           toolkit::Animation<double>&,
                                                           toolkit::Animation<double>&,
                                                           toolkit::ComponentPtr child)
{
    // The card transition gets a fully transparent colour because `ContainerTransition` is given
    // the page and surface colours itself. Both animations are ignored, since it reads the route.
    return dragBackDetector(*this, cardTransition(context, toolkit::Color(0x00000000), child),
                            DragBackAxes::Both);
}

// Drag-back.

bool OpenContainerRoute::acceptsDrag() const
{
    return navigator() && isCurrent() && popGestureEnabled();
}

toolkit::TextDirection OpenContainerRoute::ambientDirection() const
{
    toolkit::NavigatorState* nav = navigator();
    return nav ? toolkit::DirectionScope::of(nav->context()) : toolkit::TextDirection::LeftToRight;
}

// Works from the follower's sprung offset, not from the finger's. On a page 800 tall, 240 down
// gives 240 / 480 = 0.5 and so a scale of 0.8. It is not clamped here; an empty page gives 0.
double OpenContainerRoute::dragProgress() const
{
    const double extent =
        m_dragAxis == toolkit::DragAxis::Vertical ? m_dragSize.height() : m_dragSize.width();
    if (extent <= 0)
        return 0.0;
    return alongAxis(m_followOffset.value(), m_dragAxis) / (kContainerDragShare * extent);
}

// Keeps the grabbed point under the drag while the page shrinks. On a page 400 wide, grabbed at x
// 100 and moved right by 120, the scale is 0.8 and the centre 200 + 120 - 100 * 0.2 = 300. The
// grabbed point lies 80 to its left, at 220, which is 100 + 120.
QPointF OpenContainerRoute::dragCentre(QSizeF size, toolkit::TextDirection direction) const
{
    const QPointF centre = QRectF(QPointF(), size).center();
    return centre + physicalOffset(m_followOffset.value(), direction) +
           (m_dragOrigin - centre) * (1.0 - dragScale());
}

ContainerFrame OpenContainerRoute::dragFrame(QSizeF size, toolkit::TextDirection direction) const
{
    const double s = dragScale();
    ContainerFrame frame;
    frame.rect = centredOn(dragCentre(size, direction), size.width() * s, size.height() * s);
    frame.shadowBlur = 40.0 * s;
    frame.shadowDy = 10.0 * s;
    return frame;
}

// Lays the surface out in page units and then scales it by the flight's `c`. For a 200 by 50
// source in a 400 wide page `s0` is 0.5: at value 0 the height is 50 / 0.5 = 100, which is 50
// again once `c` is 0.5. Radii and shadow are divided by `s0` for the same reason. At value 1 the
// shadow matches `dragFrame`, so the release shows no step.
ContainerFrame OpenContainerRoute::dismissalFrame(QSizeF size, const QRectF& source,
                                                  const toolkit::BorderRadius& sourceRadius) const
{
    const double v = animation().value();
    // An empty source or page counts as scale 1, which keeps the divisions below from dividing by
    // zero.
    const double s0 = source.width() > 0 && size.width() > 0 ? source.width() / size.width() : 1.0;
    const double c = m_dismissal ? m_dismissal->scale() : 1.0;
    const QPointF centre = m_dismissal ? m_dismissal->centre() : QRectF(QPointF(), size).center();
    const double height = source.height() / s0 + (size.height() - source.height() / s0) * v;
    ContainerFrame frame;
    frame.rect = centredOn(centre, size.width() * c, height * c);
    const toolkit::BorderRadius start{sourceRadius.topLeft / s0, sourceRadius.topRight / s0,
                                      sourceRadius.bottomRight / s0, sourceRadius.bottomLeft / s0};
    const toolkit::BorderRadius r = lerpValue(start, toolkit::BorderRadius{}, v);
    frame.radius = {r.topLeft * c, r.topRight * c, r.bottomRight * c, r.bottomLeft * c};
    frame.shadowBlur = (3.0 / s0 + (40.0 - 3.0 / s0) * v) * c;
    frame.shadowDy = (-3.0 / s0 + (10.0 + 3.0 / s0) * v) * c;
    return frame;
}

void OpenContainerRoute::startDrag(QPointF origin, QSizeF pageSize, toolkit::DragAxis axis)
{
    toolkit::NavigatorState* nav = navigator();
    if (!nav)
        return;
    m_dragging = m_tracking = true;
    m_dragOrigin = origin;
    m_dragSize = pageSize;
    m_dragAxis = axis;
    m_dragOffset = QPointF();
    // One follower serves all drags of the route; its callback writes the offset that the frame
    // and bars are derived from.
    if (!m_follower)
        m_follower = std::make_unique<OffsetFollower>(
            *nav, [this] { m_followOffset.setValue(m_follower->offset()); });
    m_follower->reset();
    toolkit::FocusManager* focus = focusScopeNode().manager();
    // Taken before the page starts to move, so that `restoreFocus` can give focus back if the
    // route stays.
    m_focusBeforeDrag = focus && focusScopeNode().hasFocus() ? focus->primaryFocus() : nullptr;
    controller().holdValue(kContainerHeldOpen);
    updateOpenSnapshot();
    // Needs one matching `didStopUserGesture`, which comes from `finishDrag`, `cancelDrag` or
    // `dispose`.
    nav->didStartUserGesture();
}

void OpenContainerRoute::updateDrag(QPointF delta)
{
    if (!m_dragging || !m_follower)
        return;
    // Read before the delta is added, as the offset is zero only until then.
    const bool first = m_dragOffset.isNull() && !m_follower->isMoving();
    m_dragOffset += delta;
    // Resistance is applied to the whole raw offset each time, not to single deltas, so it does
    // not pile up.
    m_follower->springTo(resistedContainerDrag(m_dragOffset, m_dragSize, m_dragAxis),
                         first ? containerFirstFollowSpring() : containerFollowSpring());
}

void OpenContainerRoute::endDrag(QPointF velocity)
{
    if (!m_dragging || !m_follower)
        return;
    m_tracking = false;
    m_follower->stop();
    // Distance plus projected velocity decides: 100 dragged at 600 a second makes 100 + 60 = 160
    // and pops, while at 400 it makes 140 and returns. A route that is no longer on top does not
    // decide by distance: it counts as popped only if it has already left.
    const bool pop = isCurrent() ? alongAxis(m_dragOffset, m_dragAxis) +
                                           kContainerProjection * alongAxis(velocity, m_dragAxis) >=
                                       kContainerPopDistance
                                 : !isActive();
    settleDrag(pop);
}

void OpenContainerRoute::settleDrag(bool pop)
{
    updateOpenSnapshot();
    const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
    // `finishDrag` waits for the spring to arrive, so the gesture lasts until the page is back in
    // place.
    if (!pop) {
        m_follower->springTo(QPointF(), containerReturnSpring(), std::nullopt, false,
                             [this, alive] {
                                 if (alive.isAlive())
                                     finishDrag();
                             });
        return;
    }
    // `m_dragging` is still true here, which is how `didPop` knows to start the flight. A route
    // popped by someone else during the drag skips this.
    if (isCurrent())
        navigator()->pop();
    toolkit::AnimationController& motion = controller();
    if (!motion.isRunning()) {
        finishDrag();
        return;
    }
    // The listener has to remove itself, but its id is known only after it was added; the shared
    // cell carries it in.
    auto id = std::make_shared<toolkit::ListenerId>(0);
    *id = motion.addStatusListener([this, alive, id, &motion] {
        const auto status = motion.status();
        if (status == toolkit::AnimationStatus::Forward ||
            status == toolkit::AnimationStatus::Reverse)
            return;
        // Removing the listener destroys this closure: keep what is needed on the stack.
        OpenContainerRoute* self = this;
        const reactive::LifetimeToken::Watch owner = alive;
        motion.removeStatusListener(*id);
        if (owner.isAlive())
            self->finishDrag();
    });
}

void OpenContainerRoute::startFlight()
{
    const QSizeF size = m_dragSize;
    const toolkit::TextDirection direction = ambientDirection();
    const double s = dragScale();
    const QPointF centre = dragCentre(size, direction);
    const QPointF v = physicalOffset(m_follower ? m_follower->velocity() : QPointF(), direction);
    const double extent = m_dragAxis == toolkit::DragAxis::Vertical ? size.height() : size.width();
    const double scaleVelocity = extent > 0 ? alongAxis(v, m_dragAxis) * -kContainerDragShrink /
                                                  (kContainerDragShare * extent)
                                            : 0.0;
    // The time derivative of `dragCentre`: the offset's velocity less the grabbed point's distance
    // from the middle times the scale's velocity. The flight thus goes on moving the way the drag
    // did.
    const QPointF centreVelocity =
        v - (m_dragOrigin - QRectF(QPointF(), size).center()) * scaleVelocity;
    const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
    // Asked anew for a given progress rather than fixed at release, so the flight picks up the
    // measurement that `didPop` ordered for after the next frame. Without a measured rectangle it
    // aims at the full page.
    auto target = [this, alive, size](double p) -> ContainerPlacement {
        if (!alive.isAlive() || size.width() <= 0)
            return {};
        QRectF rect = m_closedRect.value_or(QRectF(QPointF(), size));
        if (m_closedRect && m_sourceRecedes)
            rect = scaledAbout(rect, size, recessionScale(size.width(), p));
        return {rect.width() / size.width(), rect.center()};
    };
    m_dismissal = std::make_shared<ContainerFlight>(controller().value(), std::move(target),
                                                    ContainerPlacement{s, centre}, scaleVelocity,
                                                    centreVelocity);
    controller().stop();
    controller().animateWith(m_dismissal, toolkit::AnimationDirection::Reverse);
    // Comes after `m_dismissal` is set, since the bar state depends on it.
    updateOpenSnapshot();
}

// The flag makes this run once per drag. It is cleared first, then the page is put at rest, the
// navigator told and focus given back.
void OpenContainerRoute::finishDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    resetDrag();
    if (toolkit::NavigatorState* nav = navigator())
        nav->didStopUserGesture();
    restoreFocus();
}

void OpenContainerRoute::cancelDrag()
{
    toolkit::NavigatorState* nav = navigator();
    if (!m_dragging || !nav)
        return;
    if (m_follower)
        m_follower->stop();
    m_dragging = m_tracking = false;
    // A cancelled drag forgets the earlier focus instead of restoring it.
    m_focusBeforeDrag = nullptr;
    resetDrag();
    const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
    toolkit::FrameScheduler& scheduler = nav->context().scheduler();
    scheduler.addPostFrameCallback([this, alive](toolkit::FrameTime) {
        if (alive.isAlive() && navigator())
            navigator()->didStopUserGesture();
    });
    scheduler.scheduleFrame();
}

// A route that is still on top goes back to fully open. A popped one keeps its offset and value,
// as it is on its way out or already closed.
void OpenContainerRoute::resetDrag()
{
    if (isCurrent()) {
        m_followOffset.setValue(QPointF());
        controller().setValue(1.0);
    }
    updateOpenSnapshot();
}

// Takes the node out of the member, so one drag restores focus at most once, and does so after the
// next frame if nothing in the route has focus by then.
void OpenContainerRoute::restoreFocus()
{
    toolkit::FocusNode* node = std::exchange(m_focusBeforeDrag, nullptr);
    toolkit::NavigatorState* nav = navigator();
    if (!node || !nav)
        return;
    std::weak_ptr<toolkit::Route> route = weak_from_this();
    toolkit::FrameScheduler& scheduler = nav->context().scheduler();
    scheduler.addPostFrameCallback([route, node](toolkit::FrameTime) {
        auto modal = std::static_pointer_cast<toolkit::ModalRoute>(route.lock());
        if (!modal || !modal->isCurrent() || modal->focusScopeNode().hasFocus())
            return;
        // The node may have been destroyed during the drag. Its address is looked up among the
        // scope's present descendants, and it is used only when found there.
        std::function<bool(const toolkit::FocusNode&)> holds =
            [&](const toolkit::FocusNode& scope) {
                for (const toolkit::FocusNode* child : scope.children())
                    if (child == node || holds(*child))
                        return true;
                return false;
            };
        if (holds(modal->focusScopeNode()))
            node->requestFocus();
    });
    scheduler.scheduleFrame();
}

// Undoes what the route still holds on others. All of it comes before the base call, while the
// navigator can still be reached.
void OpenContainerRoute::dispose()
{
    if (HideableState* wrapper = hideable();
        wrapper && (wrapper->placeholderSize() || !wrapper->isVisible()) && navigator()) {
        // The callback runs when this route may be gone, so it takes a copy of the key and looks
        // the wrapper up again.
        toolkit::GlobalKey key = m_hideableKey;
        toolkit::FrameScheduler& scheduler = navigator()->context().scheduler();
        scheduler.addPostFrameCallback([key](toolkit::FrameTime) {
            if (HideableState* late = key.currentState<HideableState>()) {
                late->setPlaceholderSize(std::nullopt);
                late->setVisible(true);
            }
        });
        scheduler.scheduleFrame();
    }
    // Closes the gesture that an unfinished drag left open with the navigator.
    if (m_dragging && m_follower) {
        m_follower->stop();
        if (navigator())
            navigator()->didStopUserGesture();
        m_dragging = m_tracking = false;
    }
    m_follower.reset();
    m_followOffset.removeListener(m_followListener);
    // The captured scopes hold components from above the source whose subtrees lead back to
    // this route: they go with it, or the route and the tree it holds are never freed.
    m_capturedThemes.reset();
    CardRoute::dispose();
}

} // namespace lumiq
