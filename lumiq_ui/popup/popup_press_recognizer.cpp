/*
 * Turns a primary press into a request to open a popup, then relays what the same pointer does
 * next. An accepted down is stored and either fires at once or starts a timer; firing claims the
 * gesture and calls onPress. Drifting past the slop before that gives the gesture up. The stored
 * down marks the recognizer as busy until reset clears it.
 */
#include "lumiq_ui/popup/popup_press_recognizer.h"

#include "toolkit/gestures/gesture_binding.h"

#include <QLineF>

namespace lumiq {

PopupPressRecognizer::~PopupPressRecognizer()
{
    m_timer.cancel();
}

double PopupPressRecognizer::hitSlop(toolkit::PointerDeviceKind kind, double touchSlop)
{
    return kind == toolkit::PointerDeviceKind::Mouse ? 1.0 : touchSlop;
}

bool PopupPressRecognizer::isPointerAllowed(const toolkit::PointerEvent& down) const
{
    return !m_down && down.buttons == toolkit::buttons::kPrimary &&
           OneSequenceGestureRecognizer::isPointerAllowed(down);
}

void PopupPressRecognizer::addAllowedPointer(const toolkit::PointerEvent& down)
{
    // An unset canOpen refuses the press just as a false answer does.
    if (!canOpen || !canOpen())
        return;
    m_down = down;
    m_fired = false;
    startTrackingPointer(down);
    if (delay.count() > 0)
        m_timer = binding().timers().schedule(delay, [this] { press(); });
    else
        press();
}

void PopupPressRecognizer::press()
{
    m_timer.cancel();
    if (!m_down || m_fired)
        return;
    // Makes a second call do nothing, so a release after the timer has fired does not open the
    // popup twice.
    m_fired = true;
    resolve(toolkit::GestureDisposition::Accepted);
    if (onPress)
        onPress(*m_down);
}

void PopupPressRecognizer::handleEvent(const toolkit::PointerEvent& event)
{
    if (!m_down || event.pointer != m_down->pointer)
        return;
    switch (event.type) {
    case toolkit::PointerEventType::Move: {
        // Once fired, the slop no longer applies and moves are passed on however far they go.
        if (m_fired) {
            if (onPointerMove)
                onPointerMove(event);
            return;
        }
        const double slop = hitSlop(event.kind, binding().settings().touchSlop);
        if (QLineF(event.position, m_down->position).length() > slop) {
            resolve(toolkit::GestureDisposition::Rejected);
            reset();
        }
        return;
    }
    case toolkit::PointerEventType::Up:
        // A quick tap inside a scrollable opens the popup at its release.
        press();
        if (onPointerUp)
            onPointerUp(event);
        reset();
        return;
    case toolkit::PointerEventType::Cancel:
        if (m_fired) {
            if (onPressCancel)
                onPressCancel();
        } else {
            resolve(toolkit::GestureDisposition::Rejected);
        }
        reset();
        return;
    default:
        return;
    }
}

void PopupPressRecognizer::gestureRejected(toolkit::PointerId)
{
    // Read before reset clears it; a press lost before firing ends without a callback.
    const bool fired = m_fired;
    reset();
    if (fired && onPressCancel)
        onPressCancel();
}

void PopupPressRecognizer::reset()
{
    // The pointer id comes from m_down, so tracking stops before m_down is cleared. A repeated
    // call finds it empty and skips that step.
    m_timer.cancel();
    if (m_down)
        stopTrackingPointer(m_down->pointer);
    m_down.reset();
    m_fired = false;
}

} // namespace lumiq
