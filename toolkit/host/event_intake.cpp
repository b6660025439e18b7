/*
 * Sorts Qt events by type and rewrites the pointer and key ones as toolkit events for the view,
 * which gets them before handle() returns. Mouse, stylus and touch events pass through send(),
 * which works out the movement since the pointer's last event; wheel and trackpad events go
 * straight to the view. One counter gives out the pointer ids for all devices, so two sequences
 * cannot share an id. Input method events go to the bridge instead.
 */
#include "toolkit/host/event_intake.h"

#include "toolkit/foundation/toolkit_defaults.h"
#include "toolkit/host/view_root.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWheelEvent>

namespace toolkit {

namespace {

// A wheel's notch is 120 units of angle.
constexpr double kWheelNotch = 120.0;

// Buttons other than these five add nothing, so the result can be 0 while Qt reports one held.
int buttonsOf(Qt::MouseButtons qtButtons)
{
    int result = 0;
    if (qtButtons & Qt::LeftButton)
        result |= buttons::kPrimary;
    if (qtButtons & Qt::RightButton)
        result |= buttons::kSecondary;
    if (qtButtons & Qt::MiddleButton)
        result |= buttons::kMiddle;
    if (qtButtons & Qt::BackButton)
        result |= buttons::kBack;
    if (qtButtons & Qt::ForwardButton)
        result |= buttons::kForward;
    return result;
}

} // namespace

// Both the view and its text input are used for as long as the intake lives, so the view must
// outlive it. The owners declare their root before the intake for this reason.
EventIntake::EventIntake(ViewRoot& view) : m_view(view), m_inputMethod(view.textInput()) {}

bool EventIntake::handle(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it has to count as a press or the
    // second click would have no down.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return handleMouse(static_cast<QMouseEvent&>(*event));
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return handleTablet(static_cast<QTabletEvent&>(*event));
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return handleTouch(static_cast<QTouchEvent&>(*event));
    case QEvent::Wheel:
        return handleWheel(static_cast<QWheelEvent&>(*event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return handleKey(static_cast<QKeyEvent&>(*event));
    case QEvent::InputMethod:
        return m_inputMethod.apply(static_cast<QInputMethodEvent&>(*event));
    case QEvent::InputMethodQuery:
        m_inputMethod.answer(static_cast<QInputMethodQueryEvent&>(*event));
        return true;
    case QEvent::Leave:
        m_view.mouseLeft();
        // The view is told, but false lets HostWidget pass the event on to QWidget as well; the
        // same holds for the loss of focus.
        return false;
    case QEvent::FocusOut:
        m_view.keyboardLost();
        return false;
    default:
        return false;
    }
}

// Leaves the pointer id unset: the caller must fill it in before the event is sent.
PointerEvent EventIntake::pointerEvent(PointerEventType type, PointerDeviceKind kind,
                                       QPointF position, int buttons)
{
    PointerEvent event;
    event.type = type;
    event.kind = kind;
    event.buttons = buttons;
    event.position = position;
    event.timeStamp = m_view.now();
    return event;
}

void EventIntake::send(PointerEvent event)
{
    // The old position must be read before it is overwritten below. A pointer at (10, 10) and then
    // at (14, 10) gets a delta of (4, 0); the first event of a pointer finds no entry and keeps
    // the default delta.
    const auto last = m_lastPositions.find(event.pointer);
    if (last != m_lastPositions.end())
        event.delta = event.position - last->second;
    // A finger gets a new id at its next press, so its entry would never be used again. Mouse and
    // stylus entries stay, because hovering goes on under the same id after the release.
    if (event.endsSequence() && event.kind == PointerDeviceKind::Touch)
        m_lastPositions.erase(event.pointer);
    else
        m_lastPositions[event.pointer] = event.position;
    m_view.handlePointerEvent(event);
}

bool EventIntake::handleMouse(QMouseEvent& qt)
{
    // Presses Qt made up from touches arrive as touches too.
    if (qt.source() != Qt::MouseEventNotSynthesized)
        return false;
    // Qt counts the button in buttons() on its press but no longer on its release; the tests below
    // rely on both.
    const int pressed = buttonsOf(qt.buttons());
    const bool press =
        qt.type() == QEvent::MouseButtonPress || qt.type() == QEvent::MouseButtonDblClick;
    const bool release = qt.type() == QEvent::MouseButtonRelease;
    PointerEventType type = PointerEventType::Hover;
    // Only the first button down starts a sequence and only the last one up ends it. With the left
    // button held, pressing the right gives primary and secondary together, which differs from
    // secondary alone, so it is sent as a Move; releasing the right again is a Move too.
    if (press && pressed == buttonsOf(qt.button())) {
        type = PointerEventType::Down;
        // Each press starts a new pointer, so that its arena and routes are its own.
        if (m_mousePointer)
            m_lastPositions.erase(*m_mousePointer);
        m_mousePointer = m_nextPointer++;
    } else if (release && pressed == 0) {
        type = PointerEventType::Up;
    } else if (pressed != 0) {
        type = PointerEventType::Move;
    }
    // A mouse that hovers before its first press needs an id as well.
    if (!m_mousePointer)
        m_mousePointer = m_nextPointer++;
    PointerEvent event = pointerEvent(type, PointerDeviceKind::Mouse, qt.position(), pressed);
    event.pointer = *m_mousePointer;
    // The held buttons are 0 by now, so the event names the button that was released.
    if (type == PointerEventType::Up)
        event.buttons = buttonsOf(qt.button());
    send(event);
    return true;
}

bool EventIntake::handleTablet(QTabletEvent& qt)
{
    const int pressed = buttonsOf(qt.buttons());
    // Holds for plain moves: with a button held the pen drags, without one it hovers. Press and
    // release override it below.
    PointerEventType type = pressed ? PointerEventType::Move : PointerEventType::Hover;
    if (qt.type() == QEvent::TabletPress) {
        type = PointerEventType::Down;
        m_stylusPointer = m_nextPointer++;
    } else if (qt.type() == QEvent::TabletRelease) {
        type = PointerEventType::Up;
    }
    if (!m_stylusPointer)
        m_stylusPointer = m_nextPointer++;
    PointerEvent event =
        pointerEvent(type, PointerDeviceKind::Stylus, qt.position(),
                     type == PointerEventType::Up ? buttonsOf(qt.button()) : pressed);
    event.pointer = *m_stylusPointer;
    send(event);
    return true;
}

bool EventIntake::handleTouch(QTouchEvent& qt)
{
    for (const QEventPoint& point : qt.points()) {
        PointerEventType type = PointerEventType::Move;
        // Tested first, since a cancel ends every listed point whatever its own state says.
        if (qt.type() == QEvent::TouchCancel) {
            type = PointerEventType::Cancel;
        } else if (point.state() == QEventPoint::Pressed) {
            type = PointerEventType::Down;
            // Qt's point ids may come back for later touches, so each press maps its point to a
            // fresh pointer id, replacing any entry left under that point.
            m_touchPointers[point.id()] = m_nextPointer++;
        } else if (point.state() == QEventPoint::Released) {
            type = PointerEventType::Up;
        } else if (point.state() == QEventPoint::Stationary) {
            // Qt lists resting fingers along with the ones that changed; they have nothing new to
            // report.
            continue;
        }
        // A point whose press was not seen, or whose sequence has already ended, has no pointer
        // and is skipped.
        const auto pointer = m_touchPointers.find(point.id());
        if (pointer == m_touchPointers.end())
            continue;
        // Touch points are placed in the window: their position in the widget is not always set.
        const QPointF position =
            m_sceneToView ? m_sceneToView(point.scenePosition()) : point.scenePosition();
        PointerEvent event = pointerEvent(
            type, PointerDeviceKind::Touch, position,
            type == PointerEventType::Move || type == PointerEventType::Down ? buttons::kPrimary
                                                                             : 0);
        if (type == PointerEventType::Up)
            event.buttons = buttons::kPrimary;
        // Copied before the erase, which invalidates the iterator.
        event.pointer = pointer->second;
        if (event.endsSequence())
            m_touchPointers.erase(pointer);
        send(event);
    }
    return true;
}

bool EventIntake::handleWheel(QWheelEvent& qt)
{
    const int lines =
        m_wheelScrollLines.value_or(QGuiApplication::styleHints()->wheelScrollLines());
    // Exact pixels win when the device gives them. Otherwise a turn of 120 units at 3 lines makes
    // 3 line heights, and 60 units makes 1.5.
    const QPointF pixels = qt.pixelDelta().isNull() ? QPointF(qt.angleDelta()) / kWheelNotch *
                                                          lines * defaults::kWheelLinePixels
                                                    : QPointF(qt.pixelDelta());
    // Turning the wheel away from the user moves the content down: the offset shrinks.
    const QPointF scroll = -pixels;
    // Without phases there is no sequence to follow, so each turn is a signal of its own. It
    // borrows the mouse's id, or 0, which the counter never gives out because it starts at 1.
    if (qt.phase() == Qt::NoScrollPhase) {
        PointerEvent event =
            pointerEvent(PointerEventType::Scroll, PointerDeviceKind::Mouse, qt.position(), 0);
        event.pointer = m_mousePointer.value_or(0);
        event.scrollDelta = scroll;
        m_view.handlePointerEvent(event);
        return true;
    }
    PointerEventType type = PointerEventType::PanZoomUpdate;
    // A step that comes with no pan open also starts one, so that m_panPointer has a value when it
    // is read below.
    if (qt.phase() == Qt::ScrollBegin || !m_panPointer) {
        type = PointerEventType::PanZoomStart;
        m_panPointer = m_nextPointer++;
        m_panOffset = {};
    } else if (qt.phase() == Qt::ScrollEnd) {
        type = PointerEventType::PanZoomEnd;
    }
    // The event carries both the step and the total since the start: pixel deltas of -10 and then
    // -5 give deltas of 10 and 5, and totals of 10 and 15.
    m_panOffset += scroll;
    PointerEvent event = pointerEvent(type, PointerDeviceKind::Trackpad, qt.position(), 0);
    event.pointer = *m_panPointer;
    event.delta = scroll;
    event.scrollDelta = m_panOffset;
    // The id is already in the event; clearing it makes the next step open a new pan.
    if (type == PointerEventType::PanZoomEnd)
        m_panPointer.reset();
    m_view.handlePointerEvent(event);
    return true;
}

bool EventIntake::handleKey(QKeyEvent& qt)
{
    KeyEvent event;
    event.logicalKey = qt.key();
    event.modifiers = qt.modifiers();
    event.text = qt.text();
    event.timeStamp = m_view.now();
    // Read before the event goes to the view. A press of a key already held becomes a Repeat even
    // if Qt does not mark it as one, and a release of a key not held is swallowed as handled, so
    // the view gets no Up without a Down.
    const bool held = m_view.keyboard().isPressed(qt.key());
    if (qt.type() == QEvent::KeyPress) {
        event.type = qt.isAutoRepeat() || held ? KeyEventType::Repeat : KeyEventType::Down;
    } else {
        // Platforms that repeat by pressing and releasing again release only at the end.
        if (qt.isAutoRepeat() || !held)
            return true;
        event.type = KeyEventType::Up;
    }
    const bool handled = m_view.handleKeyEvent(event);
    // Keeps Qt's accepted flag in step with the result, so that a key the view did not use can
    // travel on.
    qt.setAccepted(handled);
    return handled;
}

} // namespace toolkit
