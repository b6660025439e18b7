#pragma once

#include "toolkit/gestures/drag_details.h"
#include "toolkit/rendering/axis_direction.h"
#include "toolkit/scheduler/ticker.h"
#include "toolkit/widgets/scroll_metrics.h"

#include <functional>
#include <memory>

namespace toolkit {

class BuildContext;
class Curve;
class ScrollDragController;
class Simulation;

// What an activity may do to the position it runs on.
class ScrollActivityDelegate {
public:
    virtual ~ScrollActivityDelegate() = default;
    [[nodiscard]] virtual AxisDirection axisDirection() const = 0;
    // Moves to `pixels`; returns the part the physics refused (the overscroll).
    virtual double setPixels(double pixels) = 0;
    // Moves by a drag of `delta` pixels along the axis, through the physics.
    virtual void applyUserOffset(double delta) = 0;
    virtual void goIdle() = 0;
    // Lets the physics carry on from `velocity` pixels per second (idle when they do nothing).
    virtual void goBallistic(double velocity) = 0;
};

// What a scroll position is doing now: nothing, held, dragged, flung, animated. Exactly one
// activity runs at a time; the position replaces it, and the replaced one stops for good when
// destroyed. Activities tell the scroll notifications they cause, so a drag's notifications
// carry the drag's details.
class ScrollActivity {
public:
    explicit ScrollActivity(ScrollActivityDelegate& delegate) : m_delegate(&delegate) {}
    virtual ~ScrollActivity() = default;
    ScrollActivity(const ScrollActivity&) = delete;
    ScrollActivity& operator=(const ScrollActivity&) = delete;

    [[nodiscard]] ScrollActivityDelegate& delegate() const { return *m_delegate; }
    // Whether the position is moving (or about to) under this activity.
    [[nodiscard]] virtual bool isScrolling() const = 0;
    [[nodiscard]] virtual double velocity() const = 0;
    // The extents changed under the activity.
    virtual void applyNewDimensions() {}

    virtual void dispatchScrollStart(const ScrollMetrics& metrics, BuildContext* context);
    virtual void dispatchScrollUpdate(const ScrollMetrics& metrics, BuildContext* context,
                                      double delta);
    virtual void dispatchOverscroll(const ScrollMetrics& metrics, BuildContext* context,
                                    double overscroll);
    virtual void dispatchScrollEnd(const ScrollMetrics& metrics, BuildContext* context);

private:
    ScrollActivityDelegate* m_delegate;
};

// Nothing happens; a change of extents lets the physics settle the offset.
class IdleScrollActivity : public ScrollActivity {
public:
    using ScrollActivity::ScrollActivity;
    [[nodiscard]] bool isScrolling() const override { return false; }
    [[nodiscard]] double velocity() const override { return 0.0; }
    void applyNewDimensions() override { delegate().goBallistic(0.0); }
};

// A pointer is down and holds the content still, before a drag starts or after it stopped a
// fling. When it ends without becoming a drag, `onHoldCanceled` runs.
class HoldScrollActivity : public ScrollActivity {
public:
    HoldScrollActivity(ScrollActivityDelegate& delegate, std::function<void()> onHoldCanceled)
        : ScrollActivity(delegate), m_onHoldCanceled(std::move(onHoldCanceled))
    {}
    [[nodiscard]] bool isScrolling() const override { return false; }
    [[nodiscard]] double velocity() const override { return 0.0; }
    // Ends the hold; the position goes ballistic from rest.
    void cancel();

private:
    std::function<void()> m_onHoldCanceled;
};

// The user drags the content; the drag controller does the moving.
class DragScrollActivity : public ScrollActivity {
public:
    DragScrollActivity(ScrollActivityDelegate& delegate,
                       std::unique_ptr<ScrollDragController> controller);
    ~DragScrollActivity() override;
    [[nodiscard]] ScrollDragController& controller() const { return *m_controller; }
    [[nodiscard]] bool isScrolling() const override { return true; }
    [[nodiscard]] double velocity() const override { return 0.0; }

    void dispatchScrollStart(const ScrollMetrics& metrics, BuildContext* context) override;
    void dispatchScrollUpdate(const ScrollMetrics& metrics, BuildContext* context,
                              double delta) override;
    void dispatchOverscroll(const ScrollMetrics& metrics, BuildContext* context,
                            double overscroll) override;
    void dispatchScrollEnd(const ScrollMetrics& metrics, BuildContext* context) override;

private:
    std::unique_ptr<ScrollDragController> m_controller;
};

// The offset follows a simulation (a fling, a spring back) frame by frame, until it is done or
// the physics refuse a move, then goes ballistic again from rest.
class BallisticScrollActivity : public ScrollActivity {
public:
    BallisticScrollActivity(ScrollActivityDelegate& delegate,
                            std::shared_ptr<const Simulation> simulation,
                            FrameScheduler& scheduler);
    [[nodiscard]] bool isScrolling() const override { return true; }
    [[nodiscard]] double velocity() const override { return m_velocity; }
    void applyNewDimensions() override { delegate().goBallistic(m_velocity); }
    void dispatchOverscroll(const ScrollMetrics& metrics, BuildContext* context,
                            double overscroll) override;

private:
    void tick(FrameTime elapsed);

    std::shared_ptr<const Simulation> m_simulation;
    Ticker m_ticker;
    double m_velocity = 0.0;
};

// The offset runs to a target over a duration along a curve (animateTo).
class DrivenScrollActivity : public ScrollActivity {
public:
    DrivenScrollActivity(ScrollActivityDelegate& delegate, double from, double to,
                         std::chrono::milliseconds duration, const Curve& curve,
                         FrameScheduler& scheduler, std::function<void()> onDone);
    ~DrivenScrollActivity() override;
    [[nodiscard]] bool isScrolling() const override { return true; }
    [[nodiscard]] double velocity() const override { return m_velocity; }

private:
    void tick(FrameTime elapsed);

    double m_from;
    double m_to;
    std::chrono::milliseconds m_duration;
    const Curve& m_curve;
    Ticker m_ticker;
    std::function<void()> m_onDone;
    double m_velocity = 0.0;
    double m_lastValue;
    FrameTime m_lastElapsed{0};
};

} // namespace toolkit
