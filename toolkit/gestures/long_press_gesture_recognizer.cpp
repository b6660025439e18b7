/*
 * Waits for two things, the arena's grant and the deadline, and starts the long press when the
 * later of them arrives. handlePrimaryPointer clears the flags at each down, reports the moves and
 * the end of a started press, and withdraws from the arena if the pointer lifts early.
 */
#include "toolkit/gestures/long_press_gesture_recognizer.h"

#include "toolkit/gestures/gesture_binding.h"

namespace toolkit {

LongPressGestureRecognizer::LongPressGestureRecognizer(GestureBinding& binding)
    : PrimaryPointerGestureRecognizer(binding)
{
    setDeadline(binding.settings().longPressTimeout);
    setSlops(binding.settings().touchSlop, std::nullopt);
}

bool LongPressGestureRecognizer::isPointerAllowed(const PointerEvent& down) const
{
    return PrimaryPointerGestureRecognizer::isPointerAllowed(down) &&
           down.buttons == buttons::kPrimary;
}

void LongPressGestureRecognizer::handlePrimaryPointer(const PointerEvent& event)
{
    // Kept for start, which runs from the deadline or an arena callback and is handed no event of
    // its own.
    m_latest = event;
    if (event.isDown()) {
        m_longPressAccepted = false;
        m_won = false;
        m_deadlinePassed = false;
    } else if (event.isUp()) {
        if (m_longPressAccepted && onLongPressEnd)
            onLongPressEnd(TapDetails::of(event));
        else
            resolve(GestureDisposition::Rejected);
        m_longPressAccepted = false;
    } else if (event.isCancel()) {
        if (m_longPressAccepted && onLongPressCancel)
            onLongPressCancel();
        resolve(GestureDisposition::Rejected);
        m_longPressAccepted = false;
    } else if (event.type == PointerEventType::Move && m_longPressAccepted &&
               onLongPressMoveUpdate) {
        onLongPressMoveUpdate(TapDetails::of(event));
    }
}

void LongPressGestureRecognizer::didExceedDeadline()
{
    // Set before resolve, since a grant can call gestureAccepted at once, which then starts the
    // press. With a 500 ms deadline, a lone press that won at 0 ms takes the first branch at 500
    // ms.
    m_deadlinePassed = true;
    if (m_won)
        start();
    else
        resolve(GestureDisposition::Accepted);
}

void LongPressGestureRecognizer::gestureAccepted(PointerId pointer)
{
    PrimaryPointerGestureRecognizer::gestureAccepted(pointer);
    if (pointer != primaryPointer())
        return;
    // A lone competitor wins at the down already; the long press still waits for its time.
    m_won = true;
    if (m_deadlinePassed)
        start();
}

void LongPressGestureRecognizer::start()
{
    if (m_longPressAccepted)
        return;
    m_longPressAccepted = true;
    if (onLongPressStart)
        onLongPressStart(TapDetails::of(m_latest));
}

} // namespace toolkit
