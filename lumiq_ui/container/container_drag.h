#pragma once

#include "toolkit/gestures/drag_gesture_recognizer.h"
#include "toolkit/physics/simulation.h"
#include "toolkit/physics/spring_description.h"
#include "toolkit/physics/spring_simulation.h"
#include "toolkit/scheduler/ticker.h"

#include <QPointF>
#include <QSizeF>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {
class NavigatorState;
}

namespace lumiq {

// Moves a two-dimensional offset towards a target along a spring per axis, starting one frame
// ahead, and calls back on every frame. A new target keeps the current velocity.
class OffsetFollower final {
public:
    OffsetFollower(toolkit::NavigatorState& navigator, std::function<void()> onFollow);
    ~OffsetFollower();
    OffsetFollower(const OffsetFollower&) = delete;
    OffsetFollower& operator=(const OffsetFollower&) = delete;

    // `done` runs when this run ends (settles, arrives on the horizontal target, or is
    // stopped); every callback given during one run runs at its end.
    void springTo(QPointF target, const toolkit::SpringDescription& spring,
                  std::optional<QPointF> velocity = std::nullopt, bool endsOnArrival = false,
                  std::function<void()> done = {});
    void stop();
    void reset();
    [[nodiscard]] bool isMoving() const { return m_ticker->isActive(); }
    [[nodiscard]] QPointF offset() const { return m_offset; }
    [[nodiscard]] QPointF velocity() const { return m_velocity; }

private:
    void tick(toolkit::FrameTime elapsed);
    void finishRun();

    toolkit::NavigatorState& m_navigator;
    std::function<void()> m_onFollow;
    std::unique_ptr<toolkit::Ticker> m_ticker;
    QPointF m_offset;
    QPointF m_velocity;
    std::optional<toolkit::SpringSimulation> m_springX;
    std::optional<toolkit::SpringSimulation> m_springY;
    std::chrono::microseconds m_lastElapsed{0};
    std::chrono::microseconds m_startTime{0};
    std::optional<double> m_arrivalX;
    std::vector<std::function<void()>> m_done;
};

// The container's rubber band: along the drag axis free up to 0.6 of the page's extent and
// resisted beyond it, against the axis and across it resisted from the first pixel. The page
// width is the band's scale on both axes.
[[nodiscard]] QPointF resistedContainerDrag(QPointF offset, QSizeF pageSize,
                                            toolkit::DragAxis axis);

// Where a dismissed container should be at flight progress p: its scale and its centre.
struct ContainerPlacement {
    double scale = 1.0;
    QPointF centre;
};

// Carries a released container home: the route's progress falls on a spring while the page's
// scale and centre chase the place that progress asks for, each on a spring of its own,
// integrated in steps of at most 1/480 s. It ends when the progress and both chases have
// settled.
class ContainerFlight final : public toolkit::Simulation {
public:
    using Target = std::function<ContainerPlacement(double progress)>;

    ContainerFlight(double from, Target target, ContainerPlacement start, double scaleVelocity,
                    QPointF centreVelocity);

    [[nodiscard]] double x(double time) const override;
    [[nodiscard]] double dx(double time) const override;
    [[nodiscard]] bool isDone(double time) const override;

    // The page's place as last integrated.
    [[nodiscard]] double scale() const { return m_scale; }
    [[nodiscard]] QPointF centre() const { return m_centre; }

    [[nodiscard]] static const toolkit::SpringDescription& progressSpring();

private:
    void stepTo(double time) const;

    toolkit::SpringSimulation m_spring;
    Target m_target;
    mutable double m_scale;
    mutable double m_scaleVelocity;
    mutable QPointF m_centre;
    mutable QPointF m_centreVelocity;
    mutable double m_time = 0.0;
};

} // namespace lumiq
