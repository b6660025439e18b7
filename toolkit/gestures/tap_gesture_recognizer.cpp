/*
 * Turns the primary pointer's events and the arena's verdict into tap callbacks. The release and
 * the win can come in either order: each is recorded and calls checkUp, which reports only when it
 * has both. The down is reported by whichever comes first, the deadline or the win, and
 * m_sentTapDown keeps it from being reported twice.
 */
#include "toolkit/gestures/tap_gesture_recognizer.h"

#include "toolkit/gestures/gesture_binding.h"

namespace toolkit {

namespace {

template <typename... Args, typename F>
void call(const F& callback, const Args&... args)
{
    if (callback)
        callback(args...);
}

} // namespace

TapGestureRecognizer::TapGestureRecognizer(GestureBinding& binding)
    : PrimaryPointerGestureRecognizer(binding)
{
    setSettings(binding.settings());
}

void TapGestureRecognizer::setSettings(const GestureSettings& settings)
{
    setDeadline(settings.pressTimeout);
    setSlops(settings.touchSlop, settings.touchSlop);
}

// The button set must match exactly: primary and secondary together are 0x03, which equals neither
// and is refused. A button without callbacks is refused too, so the recogniser does not compete
// for a press it has nothing to report about.
bool TapGestureRecognizer::isPointerAllowed(const PointerEvent& down) const
{
    if (!PrimaryPointerGestureRecognizer::isPointerAllowed(down))
        return false;
    if (down.buttons == buttons::kPrimary)
        return onTapDown || onTapUp || onTap || onTapCancel;
    if (down.buttons == buttons::kSecondary)
        return onSecondaryTapDown || onSecondaryTapUp || onSecondaryTap || onSecondaryTapCancel;
    return false;
}

void TapGestureRecognizer::handlePrimaryPointer(const PointerEvent& event)
{
    if (event.isDown()) {
        reset();
        m_buttons = event.buttons;
    } else if (event.isUp()) {
        m_up = event;
        checkUp();
    } else if (event.isCancel()) {
        // Rejecting may already run cancel through gestureRejected; the second call then finds
        // m_sentTapDown cleared and reports nothing. It is still needed after a win, when no entry
        // is left to reject.
        resolve(GestureDisposition::Rejected);
        cancel();
    } else if (event.type == PointerEventType::Move && event.buttons != m_buttons) {
        // Another button joined: this is a chord, not a tap.
        resolve(GestureDisposition::Rejected);
        stopTrackingPointer(event.pointer);
    }
}

void TapGestureRecognizer::didExceedDeadline()
{
    checkDown();
}

void TapGestureRecognizer::gestureAccepted(PointerId pointer)
{
    PrimaryPointerGestureRecognizer::gestureAccepted(pointer);
    if (pointer != primaryPointer())
        return;
    // The down is reported before the up, even when the pointer was released before the deadline.
    checkDown();
    m_wonArena = true;
    checkUp();
}

void TapGestureRecognizer::gestureRejected(PointerId pointer)
{
    const bool ours = pointer == primaryPointer();
    PrimaryPointerGestureRecognizer::gestureRejected(pointer);
    if (!ours)
        return;
    cancel();
    call(onRejected);
}

void TapGestureRecognizer::checkDown()
{
    if (m_sentTapDown)
        return;
    m_sentTapDown = true;
    call(isSecondary() ? onSecondaryTapDown : onTapDown, TapDetails::of(initialDown()));
}

void TapGestureRecognizer::checkUp()
{
    if (!m_wonArena || !m_up)
        return;
    checkDown();
    // Copied because reset clears m_up, and reset runs before the callbacks so that they find the
    // tap already finished.
    const PointerEvent up = *m_up;
    const bool secondary = isSecondary();
    reset();
    call(secondary ? onSecondaryTapUp : onTapUp, TapDetails::of(up));
    call(secondary ? onSecondaryTap : onTap);
}

void TapGestureRecognizer::cancel()
{
    // Read before reset clears it: a press that was never reported gets no cancel.
    const bool sentDown = m_sentTapDown;
    const bool secondary = isSecondary();
    reset();
    if (sentDown)
        call(secondary ? onSecondaryTapCancel : onTapCancel);
}

void TapGestureRecognizer::reset()
{
    m_sentTapDown = false;
    m_wonArena = false;
    m_up.reset();
}

} // namespace toolkit
