#pragma once

#include "reactive/lifetime_token.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/gestures/drag_gesture_recognizer.h"
#include "toolkit/physics/spring_description.h"
#include "toolkit/scheduler/ticker.h"
#include "toolkit/widgets/component.h"

#include <QPointF>
#include <QSizeF>

#include <functional>
#include <memory>
#include <optional>

namespace toolkit {
class FocusNode;
class ModalRoute;
class NavigatorState;
class SpringSimulation;
} // namespace toolkit

namespace lumiq {

// Moves a horizontal offset towards a target along a spring, one frame ahead from the start of
// each run, and calls back on every frame. Successive targets keep the current velocity, so a
// finger's moves blend into one motion.
class DragFollower final {
public:
    DragFollower(toolkit::NavigatorState& navigator, std::function<void()> onFollow);
    ~DragFollower();

    // Starts or retargets the run; `done` is called when this run ends (settles, arrives or is
    // stopped). Runs that are retargeted share their completion: every callback given during a
    // run is called at its end.
    void springTo(double target, const toolkit::SpringDescription& spring,
                  std::optional<double> velocity, bool endsOnArrival,
                  std::function<void()> done = {});
    void stop();
    void reset();
    [[nodiscard]] bool isMoving() const { return m_ticker->isActive(); }
    [[nodiscard]] double offset() const { return m_offset; }
    [[nodiscard]] double velocity() const { return m_velocity; }

private:
    void tick(toolkit::FrameTime elapsed);
    void finishRun();

    toolkit::NavigatorState& m_navigator;
    std::function<void()> m_onFollow;
    std::unique_ptr<toolkit::Ticker> m_ticker;
    double m_offset = 0.0;
    double m_velocity = 0.0;
    std::unique_ptr<toolkit::SpringSimulation> m_spring;
    std::chrono::microseconds m_lastElapsed{0};
    std::chrono::microseconds m_startTime{0};
    std::optional<double> m_arrival;
    std::vector<std::function<void()>> m_done;
};

// A route's side of the drag-back gesture, as the detector drives it. Deltas and velocities
// arrive in back-space: their horizontal part is positive towards the trailing side.
class DragBackGesture {
public:
    virtual ~DragBackGesture() = default;
    [[nodiscard]] virtual bool acceptsDrag() const = 0;
    // Where the drag began in the detector's box, the box's size and the axis it runs along.
    virtual void startDrag(QPointF origin, QSizeF pageSize, toolkit::DragAxis axis) = 0;
    virtual void updateDrag(QPointF delta) = 0;
    virtual void endDrag(QPointF velocity) = 0;
    // The detector went away mid-drag.
    virtual void cancelDrag() = 0;
};

// The route side of dismissing a page by dragging it towards the trailing side: the page
// follows the finger through a stiff spring, can be pulled a little past its open position
// against a rubber band, and on release springs back or slides away while the route pops. While
// a drag runs the route's value stays strictly between 0 and 1, so it never counts as settled.
class DragBack final : public DragBackGesture {
public:
    explicit DragBack(toolkit::ModalRoute& route);
    ~DragBack();
    DragBack(const DragBack&) = delete;
    DragBack& operator=(const DragBack&) = delete;

    static constexpr double kSlop = 10.0;

    // Whether a pointer going down now may start a drag: the route is on top, may be popped by
    // a gesture, nothing is above it and no other gesture runs on its navigator.
    [[nodiscard]] bool isEnabled() const;
    [[nodiscard]] bool isDragging() const { return m_dragging; }
    // How far (as a share of the page width) the page is pulled past its open position.
    [[nodiscard]] toolkit::ValueNotifier<double>& overdrag() { return m_overdrag; }

    void handleStart(QSizeF pageSize, toolkit::DragAxis axis = toolkit::DragAxis::Horizontal);
    // The axis the current or last drag runs along: vertical only for a page dismissed down.
    [[nodiscard]] toolkit::DragAxis dragAxis() const { return m_axis; }
    // Both in back-space: positive towards the trailing side.
    void handleUpdate(double delta);
    void handleEnd(double velocity);
    // The gesture's owner went away mid-drag: the navigator hears that the gesture stopped
    // after the frame.
    void handleCancel();
    // From the route's dispose, while it still has its navigator.
    void dispose();

    [[nodiscard]] bool acceptsDrag() const override { return isEnabled(); }
    void startDrag(QPointF, QSizeF pageSize, toolkit::DragAxis axis) override
    {
        handleStart(pageSize, axis);
    }
    void updateDrag(QPointF delta) override { handleUpdate(delta.x()); }
    void endDrag(QPointF velocity) override { handleEnd(velocity.x()); }
    void cancelDrag() override { handleCancel(); }

private:
    [[nodiscard]] double resisted(double offset) const;
    void follow();
    void settle(bool pop, double velocity);
    void finish();
    void restoreFocus();
    void stopGesture();

    toolkit::ModalRoute& m_route;
    bool m_dragging = false;
    toolkit::DragAxis m_axis = toolkit::DragAxis::Horizontal;
    // A cancelled drag whose navigator has not yet heard that the gesture stopped.
    bool m_stopPending = false;
    QSizeF m_size;
    double m_offset = 0.0;
    std::unique_ptr<DragFollower> m_follower;
    toolkit::FocusNode* m_focusBeforeDrag = nullptr;
    toolkit::ValueNotifier<double> m_overdrag{0.0};
    // Last, so that it ends first: the follower stopped on its way out then finishes nothing.
    reactive::LifetimeToken m_lifetime;
};

// A route that can be dragged back.
class DragBackRoute {
public:
    virtual ~DragBackRoute() = default;
    [[nodiscard]] virtual DragBack& dragBack() = 0;
};

// Which drags dismiss a page: only back towards the trailing side, or also down.
enum class DragBackAxes { Horizontal, Both };

// Wraps a drag-back route's transition: recognises the drag that dismisses the page over it
// (which keeps getting its pointers too) and hands it to the route.
[[nodiscard]] toolkit::ComponentPtr dragBackDetector(DragBackGesture& dragBack,
                                                     toolkit::ComponentPtr child,
                                                     DragBackAxes axes = DragBackAxes::Horizontal);

// Slow releases keep their speed; flings faster than 1.5 page widths a second are amplified
// up to 4.25 times.
[[nodiscard]] double boostedFlingVelocity(double velocity);

} // namespace lumiq
