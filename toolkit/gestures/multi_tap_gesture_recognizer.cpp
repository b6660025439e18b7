/*
 * Counts releases into a series and competes in the gesture arena for each pointer of the series
 * until the whole is decided. A press enters through addAllowedPointer and its later events
 * through handleEvent; a release goes to registerTap, which either holds that pointer's arena and
 * starts the timeout, or accepts everything still open. A timeout, drag, cancel, second finger or
 * lost arena ends in reset.
 */
#include "toolkit/gestures/multi_tap_gesture_recognizer.h"

#include "toolkit/gestures/gesture_binding.h"

#include <QLineF>

#include <cassert>

namespace toolkit {

MultiTapGestureRecognizer::MultiTapGestureRecognizer(GestureBinding& binding, int tapsRequired)
    : OneSequenceGestureRecognizer(binding), m_tapsRequired(tapsRequired)
{
    assert(tapsRequired >= 2);
}

bool MultiTapGestureRecognizer::isPointerAllowed(const PointerEvent& down) const
{
    return OneSequenceGestureRecognizer::isPointerAllowed(down) &&
           down.buttons == buttons::kPrimary;
}

void MultiTapGestureRecognizer::addAllowedPointer(const PointerEvent& down)
{
    // One press at a time: a second finger during a tap ends the series.
    if (isTracking(m_currentDown.pointer) && m_firstDown) {
        reset();
        return;
    }
    if (m_firstDown &&
        QLineF(m_firstDown->position, down.position).length() > binding().settings().doubleTapSlop)
        reset();
    // The timeout covers only the gap between a release and the next press, so it must not fire
    // while the pointer is down.
    m_timer.cancel();
    if (!m_firstDown)
        m_firstDown = down;
    m_currentDown = down;
    startTrackingPointer(down);
    // With three taps required, m_taps is 2 here on the third press.
    if (m_taps == m_tapsRequired - 1 && onMultiTapDown)
        onMultiTapDown({down.position, down.localPosition(), down.kind});
}

void MultiTapGestureRecognizer::handleEvent(const PointerEvent& event)
{
    if (event.isUp()) {
        // Only the listening stops: the arena entry stays, so this tap can still win with the
        // later ones.
        stopTrackingPointer(event.pointer);
        registerTap(event);
    } else if (event.isCancel()) {
        reset();
    } else if (event.type == PointerEventType::Move &&
               QLineF(m_currentDown.position, event.position).length() >
                   binding().settings().touchSlop) {
        reset();
    }
}

void MultiTapGestureRecognizer::registerTap(const PointerEvent& up)
{
    ++m_taps;
    if (m_taps == m_tapsRequired) {
        const std::vector<PointerId> held = std::exchange(m_heldPointers, {});
        m_taps = 0;
        m_firstDown.reset();
        // Accepting comes before the releases, so that the held arenas are let go only after this
        // recogniser has claimed them.
        resolve(GestureDisposition::Accepted);
        for (PointerId pointer : held)
            binding().arena().release(pointer);
        if (onMultiTap)
            onMultiTap();
        return;
    }
    binding().arena().hold(up.pointer);
    m_heldPointers.push_back(up.pointer);
    m_timer =
        binding().timers().schedule(binding().settings().doubleTapTimeout, [this] { reset(); });
}

void MultiTapGestureRecognizer::gestureRejected(PointerId)
{
    reset();
}

// Rejecting may call back through gestureRejected into reset again. The count, first press and
// held list are already cleared by then, so the inner call releases nothing twice and reports no
// second cancel.
void MultiTapGestureRecognizer::reset()
{
    m_timer.cancel();
    const bool lastPressShown = m_taps == m_tapsRequired - 1 && isTracking(m_currentDown.pointer);
    const std::vector<PointerId> held = std::exchange(m_heldPointers, {});
    m_taps = 0;
    m_firstDown.reset();
    if (isTracking(m_currentDown.pointer))
        stopTrackingPointer(m_currentDown.pointer);
    resolve(GestureDisposition::Rejected);
    for (PointerId pointer : held)
        binding().arena().release(pointer);
    if (lastPressShown && onMultiTapCancel)
        onMultiTapCancel();
}

} // namespace toolkit
