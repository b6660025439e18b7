/*
 * Turns tracked pointers into one drag that goes from Ready to Possible at the first down, to
 * Accepted when the arena grants it, and back to Ready once the last pointer is gone. Moves add up
 * until they pass the slop and the win is asked for; after the win they go out as updates. The
 * pointers share that single state, but each has its own velocity tracker.
 */
#include "toolkit/gestures/drag_gesture_recognizer.h"

#include "toolkit/gestures/gesture_binding.h"

#include <cmath>

namespace toolkit {

DragGestureRecognizer::DragGestureRecognizer(GestureBinding& binding, DragAxis axis)
    : OneSequenceGestureRecognizer(binding), m_axis(axis)
{}

bool DragGestureRecognizer::hasSufficientDistanceToAccept(QPointF travelled,
                                                          PointerDeviceKind) const
{
    const double slop = binding().settings().touchSlop;
    switch (m_axis) {
    case DragAxis::Horizontal:
        // The comparison is strict and ignores the other axis: with a slop of 18, (18, 40) does
        // not pass horizontally while (-19, 0) does.
        return std::abs(travelled.x()) > slop;
    case DragAxis::Vertical:
        return std::abs(travelled.y()) > slop;
    case DragAxis::Free:
        return std::hypot(travelled.x(), travelled.y()) > slop;
    }
    return false;
}

bool DragGestureRecognizer::isPointerAllowed(const PointerEvent& down) const
{
    // Equality, not a mask test: primary held together with another button is refused.
    return OneSequenceGestureRecognizer::isPointerAllowed(down) &&
           down.buttons == buttons::kPrimary;
}

void DragGestureRecognizer::addAllowedPointer(const PointerEvent& down)
{
    startTrackingPointer(down);
    m_trackers[down.pointer].addPosition(down.timeStamp, down.position);
    m_latest = down;
    // A further pointer joins the gesture under way, so it gets a tracker but neither resets the
    // travel nor calls onDown.
    if (m_state != State::Ready)
        return;
    m_state = State::Possible;
    m_initial = down;
    m_travelled = {};
    if (onDown)
        onDown({down.position, down.localPosition()});
}

void DragGestureRecognizer::handleEvent(const PointerEvent& event)
{
    if (event.type == PointerEventType::Move) {
        m_trackers[event.pointer].addPosition(event.timeStamp, event.position);
        // Stored before resolve, which can call gestureAccepted at once, so onStart reports the
        // position of the move that passed the slop.
        m_latest = event;
        if (m_state == State::Accepted) {
            if (onUpdate)
                onUpdate({event.localDelta(), alongAxis(event.localDelta()), event.position,
                          event.localPosition(), event.timeStamp});
        } else {
            m_travelled += event.delta;
            if (hasSufficientDistanceToAccept(m_travelled, event.kind))
                resolve(GestureDisposition::Accepted);
        }
    }
    if (event.endsSequence()) {
        m_latest = event;
        stopTrackingPointer(event.pointer);
    }
}

void DragGestureRecognizer::gestureAccepted(PointerId)
{
    if (m_state == State::Accepted)
        return;
    m_state = State::Accepted;
    if (onStart)
        onStart({m_latest.position, m_latest.localPosition(), m_initial.kind, m_latest.timeStamp});
}

void DragGestureRecognizer::gestureRejected(PointerId pointer)
{
    stopTrackingPointer(pointer);
}

void DragGestureRecognizer::didStopTrackingLastPointer(PointerId pointer)
{
    // The state is reset first, so callbacks and a rejection coming back from resolve already find
    // the recogniser ready.
    const State state = std::exchange(m_state, State::Ready);
    if (state == State::Possible) {
        resolve(GestureDisposition::Rejected);
        if (onCancel)
            onCancel();
    } else if (state == State::Accepted && onEnd) {
        onEnd(endDetails(pointer));
    }
    // Cleared last because endDetails still looks up the released pointer's tracker.
    m_trackers.clear();
}

std::optional<double> DragGestureRecognizer::alongAxis(QPointF value) const
{
    switch (m_axis) {
    case DragAxis::Horizontal:
        return value.x();
    case DragAxis::Vertical:
        return value.y();
    case DragAxis::Free:
        return std::nullopt;
    }
    return std::nullopt;
}

DragEndDetails DragGestureRecognizer::endDetails(PointerId pointer) const
{
    const GestureSettings& settings = binding().settings();
    const auto tracker = m_trackers.find(pointer);
    Velocity velocity = tracker == m_trackers.end() ? Velocity{} : tracker->second.velocity();
    // Cross-axis speed is dropped before clamping so that it cannot count towards a fling:
    // horizontally, (30, 400) becomes (30, 0), which a minimum of 50 turns into zero.
    if (m_axis == DragAxis::Horizontal)
        velocity.pixelsPerSecond.setY(0);
    else if (m_axis == DragAxis::Vertical)
        velocity.pixelsPerSecond.setX(0);
    velocity = velocity.clamped(settings.minFlingVelocity, settings.maxFlingVelocity);
    // The velocity is measured in the view; a box under a transform sees it through its own axes.
    const QPointF local =
        m_initial.transform.map(velocity.pixelsPerSecond) - m_initial.transform.map(QPointF());
    return {Velocity{local}, alongAxis(local)};
}

} // namespace toolkit
