#pragma once

#include "toolkit/gestures/pointer_event.h"
#include "toolkit/host/input_method_bridge.h"

#include <QPointF>

#include <functional>

#include <map>
#include <optional>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QTabletEvent;
class QTouchEvent;
class QWheelEvent;

namespace toolkit {

class ViewRoot;

// Turns the host widget's Qt input events into the view's pointer and key events: mouse,
// touch, stylus and trackpad, each down sequence under a pointer id of its own; wheel turns as
// scroll signals and trackpad scrolling as pans; key presses as down, repeat and up. Time stamps
// come from the view's clock, so that gestures and timers agree. The same intake serves the
// window and the headless view.
class EventIntake final {
public:
    explicit EventIntake(ViewRoot& view);

    // Maps a touch point's position in the window to the view's; the default is for a view
    // that fills its window.
    void setSceneToView(std::function<QPointF(QPointF)> map) { m_sceneToView = std::move(map); }
    // Lines one wheel notch scrolls; none follows the platform's setting.
    void setWheelScrollLines(std::optional<int> lines) { m_wheelScrollLines = lines; }

    // Returns whether the event was input the view took.
    bool handle(QEvent* event);
    [[nodiscard]] InputMethodBridge& inputMethod() { return m_inputMethod; }
    [[nodiscard]] const InputMethodBridge& inputMethod() const { return m_inputMethod; }

private:
    bool handleMouse(QMouseEvent& event);
    bool handleTablet(QTabletEvent& event);
    bool handleTouch(QTouchEvent& event);
    bool handleWheel(QWheelEvent& event);
    bool handleKey(QKeyEvent& event);
    void send(PointerEvent event);
    PointerEvent pointerEvent(PointerEventType type, PointerDeviceKind kind, QPointF position,
                              int buttons);

    ViewRoot& m_view;
    InputMethodBridge m_inputMethod;
    std::function<QPointF(QPointF)> m_sceneToView;
    PointerId m_nextPointer = 1;
    // The current pointer of each device, kept from its down (or first hover) to its release.
    std::optional<PointerId> m_mousePointer;
    std::optional<PointerId> m_stylusPointer;
    std::map<int, PointerId> m_touchPointers;
    std::map<PointerId, QPointF> m_lastPositions;
    std::optional<PointerId> m_panPointer;
    QPointF m_panOffset;
    std::optional<int> m_wheelScrollLines;
};

} // namespace toolkit
