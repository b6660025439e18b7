/*
 * Follows one pointer from a down that onStart approves and reports its end once the pointer is up
 * and the gesture is won. Whichever of the two comes second leads to deliverEnd, so their order
 * does not matter. A rejection clears the state and calls onCancel instead.
 */
#include "lumiq_ui/popup/row_press_recognizer.h"

namespace lumiq {

bool RowPressRecognizer::isPointerAllowed(const toolkit::PointerEvent& down) const
{
    return !m_pointer && down.buttons == toolkit::buttons::kPrimary &&
           OneSequenceGestureRecognizer::isPointerAllowed(down);
}

void RowPressRecognizer::addAllowedPointer(const toolkit::PointerEvent& down)
{
    if (!onStart || !onStart(down.position))
        return;
    m_pointer = down.pointer;
    m_upPosition.reset();
    m_accepted = false;
    startTrackingPointer(down);
}

void RowPressRecognizer::handleEvent(const toolkit::PointerEvent& event)
{
    // An empty m_pointer equals no id, so events are also dropped while idle.
    if (event.pointer != m_pointer)
        return;
    switch (event.type) {
    case toolkit::PointerEventType::Move:
        if (onSlide)
            onSlide(event.position);
        return;
    case toolkit::PointerEventType::Up:
        // Stored before resolving, because gestureAccepted delivers only if it finds a release
        // position.
        m_upPosition = event.position;
        stopTrackingPointer(event.pointer);
        if (m_accepted)
            deliverEnd();
        else
            resolvePointer(event.pointer, toolkit::GestureDisposition::Accepted);
        return;
    case toolkit::PointerEventType::Cancel:
        resolvePointer(event.pointer, toolkit::GestureDisposition::Rejected);
        return;
    default:
        return;
    }
}

void RowPressRecognizer::gestureAccepted(toolkit::PointerId pointer)
{
    m_accepted = true;
    if (pointer == m_pointer && m_upPosition)
        deliverEnd();
}

void RowPressRecognizer::gestureRejected(toolkit::PointerId pointer)
{
    stopTrackingPointer(pointer);
    if (pointer != m_pointer)
        return;
    m_pointer.reset();
    m_upPosition.reset();
    if (onCancel)
        onCancel();
}

void RowPressRecognizer::deliverEnd()
{
    // The position is copied and the state cleared first, so onEnd runs with the recognizer
    // already free for another press.
    const QPointF at = *m_upPosition;
    m_pointer.reset();
    m_upPosition.reset();
    if (onEnd)
        onEnd(at);
}

} // namespace lumiq
