/*
 * Follows a single pointer through a small state machine: Ready until a press, Possible while it
 * may still succeed, Defunct once rejected, and Ready again when tracking stops. Subclasses
 * receive the primary pointer's events only while it is Possible.
 */
#include "toolkit/gestures/primary_pointer_gesture_recognizer.h"

#include "toolkit/gestures/gesture_binding.h"

#include <QLineF>

namespace toolkit {

void PrimaryPointerGestureRecognizer::addAllowedPointer(const PointerEvent& down)
{
    if (m_state != GestureRecognizerState::Ready)
        return;
    startTrackingPointer(down);
    m_state = GestureRecognizerState::Possible;
    // Never cleared on release, so a verdict that arrives after the up is still matched to this
    // pointer.
    m_primary = down.pointer;
    m_down = down;
    m_accepted = false;
    if (m_deadline)
        m_timer = binding().timers().schedule(*m_deadline, [this] { didExceedDeadline(); });
}

void PrimaryPointerGestureRecognizer::handleEvent(const PointerEvent& event)
{
    if (m_state == GestureRecognizerState::Possible && event.pointer == m_primary) {
        const double distance = QLineF(m_down.position, event.position).length();
        // The comparison is strict: with a slop of 18, a move of exactly 18 is still within it. An
        // unset slop never ends the gesture.
        const bool pastPreSlop = !m_accepted && m_preAcceptSlop && distance > *m_preAcceptSlop;
        const bool pastPostSlop = m_accepted && m_postAcceptSlop && distance > *m_postAcceptSlop;
        if (event.type == PointerEventType::Move && (pastPreSlop || pastPostSlop)) {
            resolve(GestureDisposition::Rejected);
            // After a win no entry is left for resolve to answer, so tracking has to be stopped
            // here explicitly.
            stopTrackingPointer(event.pointer);
            return;
        }
        handlePrimaryPointer(event);
    }
    stopTrackingIfPointerNoLongerDown(event);
}

void PrimaryPointerGestureRecognizer::gestureAccepted(PointerId pointer)
{
    if (pointer == m_primary)
        m_accepted = true;
}

void PrimaryPointerGestureRecognizer::gestureRejected(PointerId pointer)
{
    if (pointer == m_primary && m_state == GestureRecognizerState::Possible) {
        // Set before tracking stops, because didStopTrackingLastPointer then puts the state back
        // to Ready.
        m_state = GestureRecognizerState::Defunct;
        m_timer.cancel();
        stopTrackingPointer(pointer);
    }
}

void PrimaryPointerGestureRecognizer::didStopTrackingLastPointer(PointerId)
{
    m_timer.cancel();
    m_state = GestureRecognizerState::Ready;
}

} // namespace toolkit
