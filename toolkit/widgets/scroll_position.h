#pragma once

#include "toolkit/rendering/viewport_offset.h"
#include "toolkit/widgets/scroll_activity.h"
#include "toolkit/widgets/scroll_physics.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace toolkit {

class Curve;
class ScrollContext;
class HoldScrollActivity;

// The offset of one scrollable, and what moves it. It keeps the pixels and the extents its
// viewport reports, asks the physics about every move, runs one activity at a time (idle, held,
// dragged, ballistic, animated) and sends the scroll notifications on the scrollable's behalf.
//
// Subclasses (a page position, a kit's own) may replace activities in beginActivity(), make
// their own drag controller in createDragController(), refuse new extents in
// applyContentDimensions() (which costs one more layout) and handle pointer scrolls their way.
class ScrollPosition : public ViewportOffset, public ScrollActivityDelegate {
public:
    ScrollPosition(ScrollContext& context, ScrollPhysics::Ptr physics,
                   std::optional<double> initialPixels = 0.0);
    ~ScrollPosition() override;

    [[nodiscard]] double pixels() const override { return m_pixels.value_or(0.0); }
    [[nodiscard]] bool hasPixels() const override { return m_pixels.has_value(); }
    [[nodiscard]] double minScrollExtent() const { return m_minScrollExtent; }
    [[nodiscard]] double maxScrollExtent() const { return m_maxScrollExtent; }
    [[nodiscard]] double viewportDimension() const { return m_viewportDimension; }
    [[nodiscard]] bool hasContentDimensions() const { return m_hasContentDimensions; }
    [[nodiscard]] ScrollMetrics metrics() const;
    [[nodiscard]] AxisDirection axisDirection() const override;

    [[nodiscard]] const ScrollPhysics::Ptr& physics() const { return m_physics; }
    void setPhysics(ScrollPhysics::Ptr physics) { m_physics = std::move(physics); }
    [[nodiscard]] ScrollContext& context() const { return *m_context; }

    [[nodiscard]] ScrollActivity* activity() const { return m_activity.get(); }
    [[nodiscard]] bool isScrolling() const { return m_activity && m_activity->isScrolling(); }
    // Replaces the running activity, ending the scroll (notifying) when the new one does not
    // scroll and starting one when the old did not.
    virtual void beginActivity(std::unique_ptr<ScrollActivity> activity);

    double setPixels(double pixels) override;
    // Sets the pixels without notifying anyone: for use during layout.
    void correctPixels(double pixels) { m_pixels = pixels; }
    void correctBy(double correction) override;

    bool applyViewportDimension(double viewportExtent) override;
    bool applyContentDimensions(double minScrollExtent, double maxScrollExtent) override;

    [[nodiscard]] ScrollDirection userScrollDirection() const override
    {
        return m_userScrollDirection;
    }
    void updateUserScrollDirection(ScrollDirection direction);
    // Whether a drag may move the offset now.
    [[nodiscard]] bool shouldAcceptUserOffset() const;

    void jumpTo(double pixels);
    // `onDone` runs once the animation ends, however it ends: reached, cut short by another
    // activity, or at once when there is nothing to animate.
    void animateTo(double pixels, std::chrono::milliseconds duration, const Curve& curve,
                   std::function<void()> onDone = nullptr);
    // A wheel turn or a keyboard step of `delta` pixels, clamped to the extents.
    virtual void pointerScroll(double delta);

    // A pointer came down: the content stops and waits.
    HoldScrollActivity& hold(std::function<void()> onHoldCanceled);
    // A drag started; the returned controller (owned by the drag activity) takes its updates.
    ScrollDragController& drag(const DragStartDetails& details,
                               std::function<void()> onDragCanceled);

    void applyUserOffset(double delta) override;
    void goIdle() override;
    void goBallistic(double velocity) override;

protected:
    [[nodiscard]] virtual std::unique_ptr<ScrollDragController>
    createDragController(const DragStartDetails& details, std::function<void()> onDragCanceled);

private:
    // Moves at once, as one whole scroll (start, update, end).
    void moveAsOneScroll(double pixels);
    void notifyMetricsChanged();

    ScrollContext* m_context;
    ScrollPhysics::Ptr m_physics;
    std::optional<double> m_pixels;
    double m_minScrollExtent = 0.0;
    double m_maxScrollExtent = 0.0;
    double m_viewportDimension = 0.0;
    bool m_hasContentDimensions = false;
    bool m_viewportChanged = false;
    ScrollDirection m_userScrollDirection = ScrollDirection::Idle;
    std::unique_ptr<ScrollActivity> m_activity;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace toolkit
