#include "lumiq_ui/container/container_drag.h"

#include "lumiq_ui/navigation/route_context.h"

#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>
#include <cmath>

namespace lumiq {

namespace {

constexpr double kContainerFreeShare = 0.6;
constexpr double kContainerBand = 0.55;
constexpr double kContainerChaseStep = 1.0 / 480.0;

const toolkit::SpringDescription& chasePlaceSpring()
{
    static const auto spring = toolkit::SpringDescription::withDurationAndBounce(0.450, 0.18);
    return spring;
}

const toolkit::SpringDescription& chaseScaleSpring()
{
    static const auto spring = toolkit::SpringDescription::withDurationAndBounce(0.420, 0.2);
    return spring;
}

double containerBand(double distance, double width)
{
    if (width <= 0)
        return 0.0;
    return (1.0 - 1.0 / (distance * kContainerBand / width + 1.0)) * width;
}

double followerSeconds(std::chrono::microseconds time)
{
    return std::chrono::duration<double>(time).count();
}

double chaseStep(double value, double& velocity, double target,
                 const toolkit::SpringDescription& spring, double dt)
{
    velocity +=
        (-spring.stiffness * (value - target) - spring.damping * velocity) / spring.mass * dt;
    return value + velocity * dt;
}

} // namespace

OffsetFollower::OffsetFollower(toolkit::NavigatorState& navigator, std::function<void()> onFollow)
    : m_navigator(navigator), m_onFollow(std::move(onFollow)),
      m_ticker(toolkit::TickerMode::createTicker(
          navigator.context(), [this](toolkit::FrameTime elapsed) { tick(elapsed); }))
{}

OffsetFollower::~OffsetFollower()
{
    stop();
}

void OffsetFollower::springTo(QPointF target, const toolkit::SpringDescription& spring,
                              std::optional<QPointF> velocity, bool endsOnArrival,
                              std::function<void()> done)
{
    const QPointF v = velocity.value_or(m_velocity);
    m_arrivalX =
        endsOnArrival && target.x() != m_offset.x() ? std::optional(target.x()) : std::nullopt;
    m_springX.emplace(spring, m_offset.x(), target.x(), v.x(), toolkit::Tolerance{},
                      toolkit::SnapToEnd::Yes);
    m_springY.emplace(spring, m_offset.y(), target.y(), v.y(), toolkit::Tolerance{},
                      toolkit::SnapToEnd::Yes);
    if (done)
        m_done.push_back(std::move(done));
    if (!m_ticker->isActive()) {
        m_lastElapsed = m_startTime = std::chrono::microseconds(0);
        m_ticker->start();
    } else {
        m_startTime = m_lastElapsed;
    }
}

void OffsetFollower::tick(toolkit::FrameTime elapsed)
{
    const auto now = std::chrono::microseconds(elapsed);
    if (now.count() == 0)
        m_startTime = -frameIntervalOf(m_navigator.context());
    m_lastElapsed = now;
    const double t = followerSeconds(now - m_startTime);
    const double previousX = m_offset.x();
    m_offset = QPointF(m_springX->x(t), m_springY->x(t));
    m_velocity = QPointF(m_springX->dx(t), m_springY->dx(t));
    bool ended = false;
    if (m_arrivalX && (m_offset.x() - *m_arrivalX) * (previousX - *m_arrivalX) <= 0) {
        m_offset.setX(*m_arrivalX);
        ended = true;
    }
    if (!ended && !(m_springX->isDone(t) && m_springY->isDone(t))) {
        m_onFollow();
        return;
    }
    m_velocity = QPointF();
    m_ticker->stop();
    m_onFollow();
    finishRun();
}

void OffsetFollower::finishRun()
{
    for (auto& done : std::exchange(m_done, {}))
        done();
}

void OffsetFollower::stop()
{
    m_ticker->stop();
    m_springX.reset();
    m_springY.reset();
    finishRun();
}

void OffsetFollower::reset()
{
    stop();
    m_offset = QPointF();
    m_velocity = QPointF();
}

QPointF resistedContainerDrag(QPointF offset, QSizeF pageSize, toolkit::DragAxis axis)
{
    const bool vertical = axis == toolkit::DragAxis::Vertical;
    const double width = pageSize.width();
    const double extent = vertical ? pageSize.height() : width;
    const double along = vertical ? offset.y() : offset.x();
    const double across = vertical ? offset.x() : offset.y();
    const double free = kContainerFreeShare * extent;
    double m = along;
    if (along < 0)
        m = -containerBand(-along, width);
    else if (along > free)
        m = free + containerBand(along - free, width);
    const double n = std::copysign(containerBand(std::abs(across), width), across);
    return vertical ? QPointF(n, m) : QPointF(m, n);
}

const toolkit::SpringDescription& ContainerFlight::progressSpring()
{
    static const auto spring = toolkit::SpringDescription::withDurationAndBounce(0.400, 0.0);
    return spring;
}

ContainerFlight::ContainerFlight(double from, Target target, ContainerPlacement start,
                                 double scaleVelocity, QPointF centreVelocity)
    : Simulation(toolkit::Tolerance{0.001, 0.001, 0.001}),
      m_spring(progressSpring(), from, 0.0, 0.0), m_target(std::move(target)), m_scale(start.scale),
      m_scaleVelocity(scaleVelocity), m_centre(start.centre), m_centreVelocity(centreVelocity)
{}

void ContainerFlight::stepTo(double time) const
{
    while (m_time < time) {
        const double dt = std::min(time - m_time, kContainerChaseStep);
        m_time += dt;
        const ContainerPlacement target = m_target(m_spring.x(m_time));
        m_scale = chaseStep(m_scale, m_scaleVelocity, target.scale, chaseScaleSpring(), dt);
        double vx = m_centreVelocity.x();
        double vy = m_centreVelocity.y();
        const double cx = chaseStep(m_centre.x(), vx, target.centre.x(), chasePlaceSpring(), dt);
        const double cy = chaseStep(m_centre.y(), vy, target.centre.y(), chasePlaceSpring(), dt);
        m_centre = QPointF(cx, cy);
        m_centreVelocity = QPointF(vx, vy);
    }
}

double ContainerFlight::x(double time) const
{
    stepTo(time);
    return m_spring.x(time);
}

double ContainerFlight::dx(double time) const
{
    return m_spring.dx(time);
}

bool ContainerFlight::isDone(double time) const
{
    stepTo(time);
    const ContainerPlacement target = m_target(m_spring.x(time));
    const QPointF miss = m_centre - target.centre;
    return m_spring.isDone(time) && std::abs(m_scale - target.scale) < 0.0001 &&
           std::abs(m_scaleVelocity) < 0.001 && std::hypot(miss.x(), miss.y()) < 0.05 &&
           std::hypot(m_centreVelocity.x(), m_centreVelocity.y()) < 0.5;
}

} // namespace lumiq
