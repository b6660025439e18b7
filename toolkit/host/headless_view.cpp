/*
 * Builds by hand the Qt events a window would receive and feeds them to the event intake, with no
 * event loop in between: each call has reached the view when it returns. The held mouse buttons
 * and the fingers down are remembered between calls, because Qt events describe that state and the
 * intake derives downs and ups from it. Time stands still during input, except in tap(), until the
 * clock is advanced; rendering runs a frame first and then paints the root into an image.
 */
#include "toolkit/host/headless_view.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include <set>

namespace toolkit {

namespace {

// Used while the root is being constructed, so that it has its size and pixel ratio from the
// start.
MediaFacts factsFor(QSizeF size, double devicePixelRatio)
{
    MediaFacts facts;
    facts.size = size;
    facts.devicePixelRatio = devicePixelRatio;
    // Pinned, so that a test does not depend on the settings of the machine it runs on.
    facts.gestureSettings.doubleTapTimeout = std::chrono::milliseconds(300);
    facts.gestureSettings.caretFlashTime = std::chrono::milliseconds(1000);
    return facts;
}

} // namespace

// The made-up devices the synthetic events come from.
class HeadlessView::Devices {
public:
    // The last two arguments are the most points at once and the number of buttons: ten fingers
    // and no buttons here.
    QPointingDevice touchScreen{"headless touch screen",
                                1001,
                                QInputDevice::DeviceType::TouchScreen,
                                QPointingDevice::PointerType::Finger,
                                QInputDevice::Capability::Position,
                                10,
                                0};
    QPointingDevice stylus{"headless stylus",
                           1002,
                           QInputDevice::DeviceType::Stylus,
                           QPointingDevice::PointerType::Pen,
                           QInputDevice::Capability::Position | QInputDevice::Capability::Pressure,
                           1,
                           2};
    QPointingDevice touchPad{"headless touch pad",
                             1003,
                             QInputDevice::DeviceType::TouchPad,
                             QPointingDevice::PointerType::Finger,
                             QInputDevice::Capability::Position |
                                 QInputDevice::Capability::PixelScroll,
                             5,
                             1};
    // Decides whether a touch event begins, continues or ends the sequence.
    std::set<int> fingersDown;
};

HeadlessView::HeadlessView(QSizeF size, double devicePixelRatio)
    : m_scheduler(m_timers), m_root(m_scheduler, factsFor(size, devicePixelRatio)),
      m_devices(std::make_unique<Devices>())
{
    // Requests to move the window then arrive at startSystemMove() below.
    m_root.setWindowControl(this);
    m_intake.setWheelScrollLines(kWheelScrollLines);
}

// Defined here because Devices is incomplete in the header, and the unique_ptr needs the full type
// to delete it.
HeadlessView::~HeadlessView() = default;

QImage HeadlessView::render()
{
    // Without this frame the image could miss changes made since the last one. The clock does not
    // move.
    pump();
    return m_root.toImage();
}

QImage HeadlessView::renderAt(std::chrono::milliseconds time)
{
    // The clock only goes forward. At 100 ms, renderAt(250 ms) advances by 150 ms; a following
    // renderAt(50 ms) still renders at 250 ms.
    if (time > m_timers.now())
        advance(time - m_timers.now());
    return render();
}

bool HeadlessView::startSystemMove()
{
    // There is no window to move, so the request is counted for systemMoveCount() and reported as
    // a success.
    ++m_systemMoves;
    return true;
}

// `held` is the state after the event, as Qt has it: with the button on a press, without it on a
// release.
void HeadlessView::sendMouse(QEvent::Type type, QPointF position, Qt::MouseButton button,
                             Qt::MouseButtons held)
{
    QMouseEvent event(type, position, position, button, held, Qt::NoModifier);
    event.setTimestamp(ulong(m_timers.now().count()));
    send(event);
}

void HeadlessView::sendTouch(QEvent::Type type, QEventPoint::State state, QPointF position,
                             int finger)
{
    // Carries only the finger that changed; others that are down keep their pointers, since the
    // intake looks only at the points listed. No scene mapping is set here, so the scene position
    // is taken as the view position.
    QTouchEvent event(type, &m_devices->touchScreen, Qt::NoModifier,
                      {QEventPoint(finger, state, position, position)});
    event.setTimestamp(ulong(m_timers.now().count()));
    send(event);
}

void HeadlessView::pointerDown(QPointF position, PointerDeviceKind kind, int finger,
                               Qt::MouseButton button)
{
    switch (kind) {
    case PointerDeviceKind::Touch: {
        // Asked before the finger is added. Pressing fingers 0 and 1 gives a begin and an update;
        // lifting them one after the other gives an update and an end.
        const QEvent::Type type =
            m_devices->fingersDown.empty() ? QEvent::TouchBegin : QEvent::TouchUpdate;
        m_devices->fingersDown.insert(finger);
        sendTouch(type, QEventPoint::Pressed, position, finger);
        return;
    }
    case PointerDeviceKind::Stylus: {
        QTabletEvent event(QEvent::TabletPress, &m_devices->stylus, position, position, 1.0, 0, 0,
                           0, 0, 0, Qt::NoModifier, button, button);
        send(event);
        return;
    }
    case PointerDeviceKind::Mouse:
    case PointerDeviceKind::Trackpad:
        // Added before sending, so that the first button pressed is the only one held and the
        // intake makes it a Down.
        m_heldButtons |= button;
        sendMouse(QEvent::MouseButtonPress, position, button, m_heldButtons);
        return;
    }
}

void HeadlessView::pointerMove(QPointF position, PointerDeviceKind kind, int finger)
{
    switch (kind) {
    case PointerDeviceKind::Touch:
        sendTouch(QEvent::TouchUpdate, QEventPoint::Updated, position, finger);
        return;
    case PointerDeviceKind::Stylus: {
        // The left button is always given as held, so the intake sees a drag and not a hover, even
        // with no pointerDown() before it.
        QTabletEvent event(QEvent::TabletMove, &m_devices->stylus, position, position, 1.0, 0, 0, 0,
                           0, 0, Qt::NoModifier, Qt::NoButton, Qt::LeftButton);
        send(event);
        return;
    }
    case PointerDeviceKind::Mouse:
    case PointerDeviceKind::Trackpad:
        sendMouse(QEvent::MouseMove, position, Qt::NoButton, m_heldButtons);
        return;
    }
}

void HeadlessView::pointerUp(QPointF position, PointerDeviceKind kind, int finger,
                             Qt::MouseButton button)
{
    switch (kind) {
    case PointerDeviceKind::Touch: {
        // Removed before the test, so that lifting the last finger ends the sequence.
        m_devices->fingersDown.erase(finger);
        const QEvent::Type type =
            m_devices->fingersDown.empty() ? QEvent::TouchEnd : QEvent::TouchUpdate;
        sendTouch(type, QEventPoint::Released, position, finger);
        return;
    }
    case PointerDeviceKind::Stylus: {
        // No pressure and no buttons held; the intake takes the released button from `button`.
        QTabletEvent event(QEvent::TabletRelease, &m_devices->stylus, position, position, 0, 0, 0,
                           0, 0, 0, Qt::NoModifier, button, Qt::NoButton);
        send(event);
        return;
    }
    case PointerDeviceKind::Mouse:
    case PointerDeviceKind::Trackpad:
        // Cleared before sending: the intake reports an Up only when no button is left, and a Move
        // while another is still down.
        m_heldButtons &= ~Qt::MouseButtons(button);
        sendMouse(QEvent::MouseButtonRelease, position, button, m_heldButtons);
        return;
    }
}

void HeadlessView::tap(QPointF position, PointerDeviceKind kind, std::chrono::milliseconds hold)
{
    pointerDown(position, kind);
    // Timers and frames that fall due during the hold run while the pointer is down.
    advance(hold);
    pointerUp(position, kind);
}

void HeadlessView::hover(QPointF position)
{
    // Passes the buttons still held, so after a pointerDown() without its pointerUp() this counts
    // as a drag.
    sendMouse(QEvent::MouseMove, position, Qt::NoButton, m_heldButtons);
}

void HeadlessView::mouseLeave()
{
    QEvent event(QEvent::Leave);
    send(event);
}

void HeadlessView::wheel(QPointF position, QPoint angleDelta)
{
    // The empty pixel delta makes the intake work from the angle: (0, 120) is one notch, or 3
    // lines. Having no scroll phase makes it a single signal and not a pan.
    QWheelEvent event(position, position, QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    send(event);
}

void HeadlessView::trackpadScroll(QPointF position, QPointF pixels, Qt::ScrollPhase phase)
{
    // Pixels are rounded to whole ones, so a step of 0.4 is lost. The phase steers the pan in the
    // intake; Qt::NoScrollPhase would turn the step into a wheel signal.
    QWheelEvent event(position, position, pixels.toPoint(), pixels.toPoint(), Qt::NoButton,
                      Qt::NoModifier, phase, false, Qt::MouseEventNotSynthesized,
                      &m_devices->touchPad);
    send(event);
}

bool HeadlessView::sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                           const QString& text, bool autoRepeat)
{
    QKeyEvent event(type, key, modifiers, text, autoRepeat);
    event.setTimestamp(ulong(m_timers.now().count()));
    return send(event);
}

bool HeadlessView::keyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // A second call without a keyUp() between them reaches the view as a Repeat if its keyboard
    // still has the key pressed.
    return sendKey(QEvent::KeyPress, key, modifiers, text, false);
}

bool HeadlessView::keyRepeat(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Marked as auto-repeat, so it is a Repeat even if the key was not down before.
    return sendKey(QEvent::KeyPress, key, modifiers, text, true);
}

bool HeadlessView::keyUp(int key, Qt::KeyboardModifiers modifiers)
{
    // Also true for a key that is not held: the intake swallows that release.
    return sendKey(QEvent::KeyRelease, key, modifiers, {}, false);
}

bool HeadlessView::inputMethod(const QString& preedit, const QString& commit)
{
    // Puts a visible cursor at the end of the composition, at 2 for a preedit of two characters.
    // An empty preedit with a commit string inserts the text directly.
    QInputMethodEvent event(
        preedit, {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(preedit.size()), 1)});
    event.setCommitString(commit);
    return send(event);
}

bool HeadlessView::pressKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // The result is that of the press alone. No time passes before the release.
    const bool handled = keyDown(key, modifiers, text);
    keyUp(key, modifiers);
    return handled;
}

} // namespace toolkit
