/*
 * Turns a pointer drag into the dismissal of a route's page. The detector's state feeds each
 * accepted pointer to a recognizer, flips the result so that positive x means backwards, and
 * passes start, update and end to the gesture object. DragBack sums the finger's travel and lets a
 * DragFollower chase it on a spring; each follower frame writes the route controller's value and
 * the overdrag. On release it projects where the drag is heading, pops or stays, and runs a
 * closing motion whose completion tells the navigator that the gesture stopped. Completion
 * callbacks can run late, so they check a lifetime watch before touching the object.
 */
#include "lumiq_ui/navigation/drag_back.h"

#include "lumiq_ui/motion/arriving_simulation.h"
#include "lumiq_ui/navigation/route_context.h"

#include "toolkit/gestures/drag_gesture_recognizer.h"
#include "toolkit/physics/spring_simulation.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/view_scope.h"

#include <algorithm>
#include <cmath>

namespace lumiq {

namespace {

// Stiff enough that the page keeps up with the finger without jitter.
const toolkit::SpringDescription& followSpring()
{
    static const auto spring = toolkit::SpringDescription::withDurationAndBounce(0.080, 0.15);
    return spring;
}

const toolkit::SpringDescription& releaseSpring()
{
    static const auto spring = toolkit::SpringDescription::withDurationAndBounce(0.300, 0.15);
    return spring;
}

// On release the page pops when offset + velocity * kProjection reaches kPopShare of the width. On
// a 400 px page the bar is 186.6 px: 100 px dragged at 300 px/s projects to 205 and pops, while at
// 200 px/s it projects to 170 and springs back.
constexpr double kPopShare = 0.4665;
constexpr double kProjection = 0.35;
constexpr double kMinValue = 0.000001;
constexpr double kMaxValue = 0.999999;

double seconds(std::chrono::microseconds time)
{
    return std::chrono::duration<double>(time).count();
}

// Whether the node still lies in the subtree of the scope; compares addresses only, so a node
// that has gone since is never touched.
bool liesIn(const toolkit::FocusNode& scope, const toolkit::FocusNode* node)
{
    // Depth-first search through the descendants; the scope node itself does not count as lying in
    // it.
    for (const toolkit::FocusNode* child : scope.children()) {
        if (child == node || liesIn(*child, node))
            return true;
    }
    return false;
}

// A drag of a page back towards the trailing side; `backDirection` is that side.
class BackDragRecognizer : public toolkit::DragGestureRecognizer {
public:
    using DragGestureRecognizer::DragGestureRecognizer;

    // 1 when the trailing side is at positive x, -1 when it is at negative x. The detector sets it
    // before it adds a pointer, since the acceptance tests multiply by it.
    double backDirection = 1.0;
    // The axis the drag runs along, once accepted.
    [[nodiscard]] virtual toolkit::DragAxis dragAxis() const
    {
        return toolkit::DragAxis::Horizontal;
    }
};

// A horizontal drag that counts only movement towards the trailing side before it accepts.
class DragBackRecognizer final : public BackDragRecognizer {
public:
    explicit DragBackRecognizer(toolkit::GestureBinding& binding)
        : BackDragRecognizer(binding, toolkit::DragAxis::Horizontal)
    {}

protected:
    // Leftward travel in a left-to-right layout gives a negative product and so cannot accept. In
    // a right-to-left layout, x = -12 gives 12, which passes the slop of 10; exactly 10 does not.
    [[nodiscard]] bool hasSufficientDistanceToAccept(QPointF travelled,
                                                     toolkit::PointerDeviceKind) const override
    {
        return travelled.x() * backDirection > DragBack::kSlop;
    }
};

// A drag that dismisses a page either back towards the trailing side or down, decided once the
// pointer has passed the slop: mostly level and backwards, or mostly down. Any upward part, or
// a slant between the two, leaves the pointer to others.
class DismissRecognizer final : public BackDragRecognizer {
public:
    explicit DismissRecognizer(toolkit::GestureBinding& binding)
        : BackDragRecognizer(binding, toolkit::DragAxis::Free)
    {}

    [[nodiscard]] toolkit::DragAxis dragAxis() const override
    {
        return m_axis.value_or(toolkit::DragAxis::Horizontal);
    }

protected:
    // Each new pointer starts undecided, so an axis chosen for an earlier drag cannot accept this
    // one.
    void addAllowedPointer(const toolkit::PointerEvent& down) override
    {
        m_start = down.position;
        m_axis.reset();
        BackDragRecognizer::addAllowedPointer(down);
    }
    // The axis is chosen before the base class sees the move, so hasSufficientDistanceToAccept()
    // can already say yes for that same event. Once set, the axis stays for the rest of the drag,
    // however the finger turns.
    void handleEvent(const toolkit::PointerEvent& event) override
    {
        if (event.type == toolkit::PointerEventType::Move && !m_axis && m_start) {
            const QPointF delta = event.position - *m_start;
            if (std::hypot(delta.x(), delta.y()) > DragBack::kSlop) {
                m_axis = axisOf(delta);
                if (!m_axis) {
                    // Without a start point later moves are not judged again, so a rejected
                    // pointer cannot win by changing direction.
                    m_start.reset();
                    resolve(toolkit::GestureDisposition::Rejected);
                    return;
                }
            }
        }
        BackDragRecognizer::handleEvent(event);
    }
    // The travelled distance is ignored because an axis exists only after handleEvent() has
    // measured more than the slop.
    [[nodiscard]] bool hasSufficientDistanceToAccept(QPointF,
                                                     toolkit::PointerDeviceKind) const override
    {
        return m_axis.has_value();
    }

private:
    // Each axis tolerates a sideways part of up to 0.4 of the main part. With backDirection 1,
    // (20, 6) is horizontal as 6 <= 8, (5, 20) is vertical as 5 <= 8, and (15, 15) is neither. Any
    // negative y is refused, even (20, -1).
    [[nodiscard]] std::optional<toolkit::DragAxis> axisOf(QPointF delta) const
    {
        const double back = delta.x() * backDirection;
        if (delta.y() < 0)
            return std::nullopt;
        if (back > 0 && delta.y() <= 0.4 * back)
            return toolkit::DragAxis::Horizontal;
        if (delta.y() > 0 && std::abs(delta.x()) <= 0.4 * delta.y())
            return toolkit::DragAxis::Vertical;
        return std::nullopt;
    }

    std::optional<QPointF> m_start;
    std::optional<toolkit::DragAxis> m_axis;
};

// Holds the gesture by reference, so the gesture must outlive this component and its state. The
// state reads the axes once, in initState(), when it picks the recognizer.
class DragBackDetector final : public toolkit::StatefulComponent {
public:
    DragBackDetector(DragBackGesture& dragBack, DragBackAxes axes, toolkit::ComponentPtr child)
        : m_dragBack(dragBack), m_axes(axes), m_child(std::move(child))
    {}

    [[nodiscard]] DragBackGesture& dragBack() const { return m_dragBack; }
    [[nodiscard]] DragBackAxes axes() const { return m_axes; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    DragBackGesture& m_dragBack;
    DragBackAxes m_axes;
    toolkit::ComponentPtr m_child;
};

// Owns the recognizer and translates its callbacks for the gesture object. m_dragging is true
// between a reported start and its end, so updates and ends without a start are dropped.
class DragBackDetectorState final : public toolkit::StateOf<DragBackDetector> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        toolkit::PointerListenerCallbacks callbacks;
        callbacks.onDown = [this](const toolkit::PointerEvent& event) { pointerDown(event); };
        return std::make_shared<toolkit::Listener>(callbacks, component().child(),
                                                   toolkit::HitTestBehavior::Translucent);
    }

protected:
    void initState() override
    {
        toolkit::GestureBinding& gestures = *toolkit::ViewScope::of(context()).gestures;
        if (component().axes() == DragBackAxes::Both)
            m_recognizer = std::make_unique<DismissRecognizer>(gestures);
        else
            m_recognizer = std::make_unique<DragBackRecognizer>(gestures);
        m_recognizer->onStart = [this](const toolkit::DragStartDetails& details) {
            m_dragging = true;
            // The origin is mapped from global into the box's own coordinates by inverting the
            // box's transform. Without a box it stays global and the size passed on is empty.
            const toolkit::RenderBox* box = context().findRenderBox();
            QPointF origin = details.globalPosition;
            if (box)
                origin = box->transformTo(nullptr).inverted().map(origin);
            component().dragBack().startDrag(origin, box ? box->size() : QSizeF(),
                                             m_recognizer->dragAxis());
        };
        m_recognizer->onUpdate = [this](const toolkit::DragUpdateDetails& details) {
            if (m_dragging)
                component().dragBack().updateDrag(backSpace(details.delta));
        };
        m_recognizer->onEnd = [this](const toolkit::DragEndDetails& details) {
            // The flag is cleared before endDrag(), which may pop the route; a dispose reached
            // from there then does not also report a cancelled drag.
            if (!std::exchange(m_dragging, false))
                return;
            component().dragBack().endDrag(backSpace(details.velocity.pixelsPerSecond));
        };
        // A cancelled pointer counts as a release at zero velocity, so the distance dragged alone
        // decides whether the page pops.
        m_recognizer->onCancel = [this] {
            if (std::exchange(m_dragging, false))
                component().dragBack().endDrag(QPointF());
        };
    }
    void dispose() override
    {
        // The recognizer goes first, so that its callbacks cannot reach a state being torn down. A
        // drag still open is then cancelled, not ended, because no release motion should start
        // from here.
        m_recognizer.reset();
        if (std::exchange(m_dragging, false))
            component().dragBack().cancelDrag();
    }

private:
    [[nodiscard]] QPointF backSpace(QPointF offset) const
    {
        return {offset.x() * m_direction, offset.y()};
    }

    // Whether a drag is allowed is asked when the pointer goes down, not when the drag is
    // recognized. The text direction is read at the same moment, so recognizer and backSpace()
    // agree on the sign.
    void pointerDown(const toolkit::PointerEvent& event)
    {
        if (!component().dragBack().acceptsDrag())
            return;
        m_direction = toolkit::DirectionScope::of(context()) == toolkit::TextDirection::RightToLeft
                          ? -1.0
                          : 1.0;
        m_recognizer->backDirection = m_direction;
        m_recognizer->addPointer(event);
    }

    std::unique_ptr<BackDragRecognizer> m_recognizer;
    double m_direction = 1.0;
    bool m_dragging = false;
};

std::unique_ptr<toolkit::State> DragBackDetector::createState() const
{
    return std::make_unique<DragBackDetectorState>();
}

} // namespace

DragFollower::DragFollower(toolkit::NavigatorState& navigator, std::function<void()> onFollow)
    : m_navigator(navigator), m_onFollow(std::move(onFollow)),
      m_ticker(toolkit::TickerMode::createTicker(
          navigator.context(), [this](toolkit::FrameTime elapsed) { tick(elapsed); }))
{}

// Stopping runs the completions still waiting, so destroying a follower can call back into its
// owner.
DragFollower::~DragFollower()
{
    stop();
}

// The new spring starts from the current offset and, without an explicit velocity, from the
// current velocity, which keeps position and speed continuous when the target changes.
void DragFollower::springTo(double target, const toolkit::SpringDescription& spring,
                            std::optional<double> velocity, bool endsOnArrival,
                            std::function<void()> done)
{
    const double v = velocity.value_or(m_velocity);
    // Arrival is left out when the offset is already on the target: tick() would otherwise see a
    // zero product on its first frame and end the run at once, even with velocity left.
    m_arrival = endsOnArrival && target != m_offset ? std::optional<double>(target) : std::nullopt;
    m_spring = std::make_unique<toolkit::SpringSimulation>(
        spring, m_offset, target, v, toolkit::Tolerance{}, toolkit::SnapToEnd::Yes);
    if (done)
        m_done.push_back(std::move(done));
    if (!m_ticker->isActive()) {
        m_lastElapsed = m_startTime = std::chrono::microseconds(0);
        m_ticker->start();
    } else {
        // The current offset belongs to the last tick, so the new spring's time zero is put there;
        // the next frame then advances by the time since that tick.
        m_startTime = m_lastElapsed;
    }
}

void DragFollower::tick(toolkit::FrameTime elapsed)
{
    const auto now = std::chrono::microseconds(elapsed);
    // On the first tick the start moves back by one frame, so at a 16 ms interval the spring is
    // read at t = 0.016 and the page moves at once.
    if (now.count() == 0)
        m_startTime = -frameIntervalOf(m_navigator.context());
    m_lastElapsed = now;
    const double t = seconds(now - m_startTime);
    const double previous = m_offset;
    m_offset = m_spring->x(t);
    m_velocity = m_spring->dx(t);
    bool ended = false;
    // The product is zero or negative when this frame reached or crossed the target. Going from
    // 380 to 405 with target 400 gives 5 * -20, so the offset is set to 400 and the run ends
    // without overshoot.
    if (m_arrival && (m_offset - *m_arrival) * (previous - *m_arrival) <= 0) {
        m_offset = *m_arrival;
        ended = true;
    }
    if (!ended && !m_spring->isDone(t)) {
        m_onFollow();
        return;
    }
    // The order matters: the ticker stops first so that a completion may call springTo() and start
    // a fresh run, and the last offset is published before completions act on it.
    m_velocity = 0.0;
    m_ticker->stop();
    m_onFollow();
    finishRun();
}

void DragFollower::finishRun()
{
    // The list is moved out before the loop, so a completion that starts another run adds to a new
    // list and does not disturb this iteration.
    for (auto& done : std::exchange(m_done, {}))
        done();
}

// Offset and velocity are kept, which lets a release motion continue from where the page stands;
// reset() is the one that clears them.
void DragFollower::stop()
{
    m_ticker->stop();
    m_spring.reset();
    finishRun();
}

void DragFollower::reset()
{
    stop();
    m_offset = 0.0;
    m_velocity = 0.0;
}

// Velocity is in page widths per second. The factor grows linearly from 1 at 1.0 to 4.25 at 1.5:
// 1.25 gives k = 0.5 and about 3.28, 2.0 gives 8.5. Values up to 1.0, negative ones included, come
// back unchanged.
double boostedFlingVelocity(double velocity)
{
    const double k = std::clamp((velocity - 1.0) / 0.5, 0.0, 1.0);
    return velocity * (1.0 + 3.25 * k);
}

DragBack::DragBack(toolkit::ModalRoute& route) : m_route(route) {}

DragBack::~DragBack() = default;

bool DragBack::isEnabled() const
{
    return m_route.navigator() && m_route.isCurrent() && m_route.popGestureEnabled();
}

void DragBack::handleStart(QSizeF pageSize, toolkit::DragAxis axis)
{
    toolkit::NavigatorState* navigator = m_route.navigator();
    if (!navigator)
        return;
    m_dragging = true;
    m_axis = axis;
    m_size = pageSize;
    m_offset = 0.0;
    // The follower needs a navigator for its ticker, so it is made at the first drag and reused
    // for later ones.
    if (!m_follower)
        m_follower = std::make_unique<DragFollower>(*navigator, [this] { follow(); });
    m_follower->reset();
    toolkit::FocusManager* focus = m_route.focusScopeNode().manager();
    // The focused node is remembered only when focus lies within this route, so that
    // restoreFocus() does not pull focus away from elsewhere.
    m_focusBeforeDrag =
        focus && m_route.focusScopeNode().hasFocus() ? focus->primaryFocus() : nullptr;
    navigator->didStartUserGesture();
}

// Past the open position the pull approaches, but does not reach, half the width. On a 400 px
// page, -100 gives -(1 - 1/1.275) * 200, about -43 px. In the other direction the offset is capped
// at the width.
double DragBack::resisted(double offset) const
{
    const double half = 0.5 * m_size.width();
    if (offset < 0)
        return -(1.0 - 1.0 / (std::abs(offset) * 0.55 / half + 1.0)) * half;
    return std::min(offset, m_size.width());
}

void DragBack::handleUpdate(double delta)
{
    if (!m_dragging || !m_follower)
        return;
    // The sum keeps the raw finger travel and resistance is applied to the total, so moving the
    // finger back retraces the same curve.
    m_offset += delta;
    m_follower->springTo(resisted(m_offset), followSpring(), std::nullopt, false);
}

// Maps the follower's offset to the route's value: 100 of 400 px gives 0.75. At about -43 px the
// share is 1.108, so the value is held at 0.999999 and the remaining 0.108 or so becomes overdrag.
void DragBack::follow()
{
    const double width = m_size.width();
    if (width == 0)
        return;
    const double share = 1.0 - m_follower->offset() / width;
    const double held = std::isnan(share) ? kMaxValue : std::clamp(share, kMinValue, kMaxValue);
    m_route.controller().holdValue(held);
    m_overdrag.setValue(std::max(share - held, 0.0));
}

void DragBack::handleEnd(double velocity)
{
    if (!m_dragging || !m_follower)
        return;
    m_follower->stop();
    // The decision uses the finger's raw travel, not the lagging follower. If the route is no
    // longer on top, it is treated as popped only when it has also stopped being active.
    const bool pop = m_route.isCurrent()
                         ? m_offset + velocity * kProjection >= kPopShare * m_size.width()
                         : !m_route.isActive();
    settle(pop, velocity);
}

void DragBack::settle(bool pop, double velocity)
{
    const double width = m_size.width();
    // Springs on the controller work in page widths, so the pixel velocity is divided by the width
    // before boosting.
    const double v = boostedFlingVelocity(width != 0 ? velocity / width : 0.0);
    const double target = pop ? 0.0 : 1.0;
    toolkit::NavigatorState* navigator = m_route.navigator();
    // A route that was already removed is not popped again; just its closing motion runs.
    if (pop && m_route.isCurrent() && navigator)
        navigator->pop();
    toolkit::AnimationController& controller = m_route.controller();
    const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
    if (pop && m_overdrag.value() <= 0) {
        // With no reverse motion running after the pop there is nothing to steer, so the gesture
        // ends right away.
        if (!controller.isRunning()) {
            finish();
            return;
        }
        // The controller falls towards 0 as the page moves back, hence the negated velocity.
        toolkit::SpringSimulation spring(releaseSpring(), controller.value(), 0.0, -v);
        controller.animateWith(std::make_shared<ArrivingSimulation>(spring, 0.0),
                               toolkit::AnimationDirection::Reverse);
        // The listener must remove itself, but its id is known only after registration, so the
        // closure shares a slot that is filled in afterwards.
        auto id = std::make_shared<toolkit::ListenerId>(0);
        *id = controller.addStatusListener([this, alive, id, &controller] {
            const auto status = controller.status();
            if (status == toolkit::AnimationStatus::Forward ||
                status == toolkit::AnimationStatus::Reverse)
                return;
            // Removing the listener destroys this closure: keep what is needed on the stack.
            DragBack* self = this;
            const reactive::LifetimeToken::Watch owner = alive;
            const toolkit::ListenerId listener = *id;
            controller.removeStatusListener(listener);
            if (owner.isAlive())
                self->finish();
        });
        return;
    }
    // Reached when the page springs back, or pops while still pulled past its open position, which
    // the controller's value cannot express. The controller is stopped so that it does not compete
    // with the values follow() writes.
    controller.stop();
    // The target is the full width for a pop and 0 for a return, with the velocity turned back
    // into pixels. A pop ends on reaching the width; a return may bounce past 0 and show as
    // overdrag.
    m_follower->springTo(width * (1.0 - target), releaseSpring(), v * width, pop,
                         [this, alive, target] {
                             // unique_ptr::reset() nulls the pointer before it deletes, so
                             // completions run by the follower's destructor during dispose() stop
                             // here.
                             if (!alive.isAlive() || !m_follower)
                                 return;
                             // follow() holds the value just inside 0 and 1; setting the exact end
                             // lets the route settle.
                             m_route.controller().setValue(target);
                             finish();
                         });
}

// m_dragging stays true through the release motion, so this is where a normal drag ends. A late
// call after a cancel finds it false and does nothing.
void DragBack::finish()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    m_overdrag.setValue(0.0);
    if (toolkit::NavigatorState* navigator = m_route.navigator())
        navigator->didStopUserGesture();
    restoreFocus();
}

void DragBack::restoreFocus()
{
    toolkit::FocusNode* node = std::exchange(m_focusBeforeDrag, nullptr);
    toolkit::NavigatorState* navigator = m_route.navigator();
    if (!node || !navigator)
        return;
    std::weak_ptr<toolkit::Route> route = m_route.weak_from_this();
    toolkit::FrameScheduler& scheduler = navigator->context().scheduler();
    // By the time this runs the remembered node may be gone, so its address is first looked up in
    // the live focus tree. The weak pointer avoids keeping a popped route alive, and focus that
    // has returned to the route by then is left alone.
    scheduler.addPostFrameCallback([route, node](toolkit::FrameTime) {
        auto modal = std::static_pointer_cast<toolkit::ModalRoute>(route.lock());
        if (!modal || !modal->isCurrent() || modal->focusScopeNode().hasFocus())
            return;
        if (liesIn(modal->focusScopeNode(), node))
            node->requestFocus();
    });
    scheduler.scheduleFrame();
}

void DragBack::handleCancel()
{
    toolkit::NavigatorState* navigator = m_route.navigator();
    if (!m_dragging || !navigator)
        return;
    if (m_follower)
        m_follower->stop();
    m_dragging = false;
    m_overdrag.setValue(0.0);
    m_focusBeforeDrag = nullptr;
    // Marks the notice as owed. If the route is disposed before the frame ends, dispose() delivers
    // it and the callback below finds nothing left to do.
    m_stopPending = true;
    // The detector goes away during a build, where the navigator's notice must not change.
    const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
    toolkit::FrameScheduler& scheduler = navigator->context().scheduler();
    scheduler.addPostFrameCallback([this, alive](toolkit::FrameTime) {
        if (alive.isAlive())
            stopGesture();
    });
    scheduler.scheduleFrame();
}

// Unlike handleCancel(), the navigator is told immediately, because no later callback could still
// reach it through this object. A notice left owed by an earlier cancel is delivered here too.
void DragBack::dispose()
{
    if (m_dragging) {
        if (m_follower)
            m_follower->stop();
        m_dragging = false;
        m_stopPending = true;
    }
    stopGesture();
    m_follower.reset();
}

void DragBack::stopGesture()
{
    toolkit::NavigatorState* navigator = m_route.navigator();
    // The flag is cleared even when there is no navigator, so an owed notice is dropped, not kept
    // for later.
    if (!std::exchange(m_stopPending, false) || !navigator)
        return;
    navigator->didStopUserGesture();
}

toolkit::ComponentPtr dragBackDetector(DragBackGesture& dragBack, toolkit::ComponentPtr child,
                                       DragBackAxes axes)
{
    return std::make_shared<DragBackDetector>(dragBack, axes, std::move(child));
}

} // namespace lumiq
