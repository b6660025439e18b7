#pragma once

#include "reactive/timer_service.h"
#include "toolkit/host/accessibility_bridge.h"
#include "toolkit/host/event_intake.h"
#include "toolkit/host/view_root.h"
#include "toolkit/scheduler/frame_scheduler.h"

#include <QEventPoint>
#include <QObject>

#include <chrono>
#include <memory>

namespace toolkit {

// A tree rendered without a window, on a virtual clock: frames run only as the clock is moved,
// so the same scene at the same time gives the same image. Used by tests and the gallery.
//
// Synthetic input goes through the same intake as a window's, as the Qt events a window would
// get, stamped with the virtual clock. The double-click interval is pinned at 300 ms and the
// caret flash time at 1,000 ms, and a wheel notch at 3 lines, whatever the machine's settings.
class HeadlessView final : private WindowControl {
public:
    explicit HeadlessView(QSizeF size, double devicePixelRatio = 1.0);
    ~HeadlessView() override;

    // Sends any Qt input event through the intake; returns whether the view took it.
    bool send(QEvent& event) { return m_intake.handle(&event); }

    // Pointers. Touch pointers are told apart by `finger`; the mouse has one pointer.
    void pointerDown(QPointF position, PointerDeviceKind kind = PointerDeviceKind::Mouse,
                     int finger = 0, Qt::MouseButton button = Qt::LeftButton);
    void pointerMove(QPointF position, PointerDeviceKind kind = PointerDeviceKind::Mouse,
                     int finger = 0);
    void pointerUp(QPointF position, PointerDeviceKind kind = PointerDeviceKind::Mouse,
                   int finger = 0, Qt::MouseButton button = Qt::LeftButton);
    // Down and up at one place, `hold` apart.
    void tap(QPointF position, PointerDeviceKind kind = PointerDeviceKind::Mouse,
             std::chrono::milliseconds hold = std::chrono::milliseconds(10));
    // The mouse moving with no button pressed, and leaving the view.
    void hover(QPointF position);
    void mouseLeave();
    // A wheel turn of whole notches (positive away from the user), or a trackpad scroll step.
    void wheel(QPointF position, QPoint angleDelta);
    void trackpadScroll(QPointF position, QPointF pixels, Qt::ScrollPhase phase);

    // Keys; the text is what the key types, if anything.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    bool keyRepeat(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    bool keyUp(int key, Qt::KeyboardModifiers modifiers = {});
    // Down and up.
    bool pressKey(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});

    // What the input method would be told, and a composition or commit from it.
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query)
    {
        return m_intake.inputMethod().query(query);
    }
    bool inputMethod(const QString& preedit, const QString& commit = {});

    [[nodiscard]] MouseCursor cursor() { return m_root.pointers().mouseTracker().cursor(); }
    [[nodiscard]] int systemMoveCount() const { return m_systemMoves; }
    // Nothing is pending: no timer and no frame.
    [[nodiscard]] bool isIdle() const
    {
        return m_timers.pendingCount() == 0 && !m_scheduler.hasScheduledFrame();
    }

    void setContent(ComponentPtr content) { m_root.setContent(std::move(content)); }
    void setMediaFacts(const MediaFacts& facts) { m_root.setMediaFacts(facts); }

    // Moves the clock forward, running every frame that falls due on the way.
    void advance(std::chrono::milliseconds step) { m_timers.advance(step); }
    // Runs a frame at the current time (whether or not one was asked for).
    void pump() { m_scheduler.handleFrame(m_timers.now()); }
    // Runs a frame at the current time and returns the picture.
    [[nodiscard]] QImage render();
    // Moves the clock to `time` from its start, then renders.
    [[nodiscard]] QImage renderAt(std::chrono::milliseconds time);

    [[nodiscard]] reactive::VirtualTimerService& timers() { return m_timers; }
    [[nodiscard]] FrameScheduler& scheduler() { return m_scheduler; }
    [[nodiscard]] ViewRoot& root() { return m_root; }
    // What assistive technology sees of the view: the interface Qt gives for the view's anchor
    // object, made (with the semantics tree behind it) on first use.
    [[nodiscard]] QAccessibleInterface* accessibleRoot() const
    {
        return m_accessibility.rootInterface();
    }
    [[nodiscard]] AccessibilityBridge& accessibility() { return m_accessibility; }

private:
    class Devices;
    static constexpr int kWheelScrollLines = 3;

    bool startSystemMove() override;
    void sendTouch(QEvent::Type type, QEventPoint::State state, QPointF position, int finger);
    void sendMouse(QEvent::Type type, QPointF position, Qt::MouseButton button,
                   Qt::MouseButtons held);
    bool sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text,
                 bool autoRepeat);

    reactive::VirtualTimerService m_timers;
    FrameScheduler m_scheduler;
    ViewRoot m_root;
    EventIntake m_intake{m_root};
    QObject m_anchor;
    AccessibilityBridge m_accessibility{m_root, m_anchor};
    std::unique_ptr<Devices> m_devices;
    Qt::MouseButtons m_heldButtons;
    int m_systemMoves = 0;
};

} // namespace toolkit
