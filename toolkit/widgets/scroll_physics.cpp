#include "toolkit/widgets/scroll_physics.h"

#include "toolkit/foundation/toolkit_defaults.h"

#include <cmath>

namespace toolkit {

ScrollPhysics::Ptr ScrollPhysics::applyTo(Ptr ancestor) const
{
    return withParent(m_parent ? m_parent->applyTo(std::move(ancestor)) : std::move(ancestor));
}

ScrollPhysics::Ptr ScrollPhysics::withParent(Ptr parent) const
{
    return std::make_shared<ScrollPhysics>(std::move(parent));
}

double ScrollPhysics::applyPhysicsToUserOffset(const ScrollMetrics& metrics, double offset) const
{
    return m_parent ? m_parent->applyPhysicsToUserOffset(metrics, offset) : offset;
}

bool ScrollPhysics::shouldAcceptUserOffset(const ScrollMetrics& metrics) const
{
    if (m_parent)
        return m_parent->shouldAcceptUserOffset(metrics);
    return metrics.pixels != 0.0 || metrics.minScrollExtent != metrics.maxScrollExtent;
}

double ScrollPhysics::applyBoundaryConditions(const ScrollMetrics& metrics, double value) const
{
    return m_parent ? m_parent->applyBoundaryConditions(metrics, value) : 0.0;
}

double ScrollPhysics::adjustPositionForNewDimensions(const ScrollMetrics& oldPosition,
                                                     const ScrollMetrics& newPosition,
                                                     bool isScrolling, double velocity) const
{
    if (m_parent)
        return m_parent->adjustPositionForNewDimensions(oldPosition, newPosition, isScrolling,
                                                        velocity);
    return newPosition.pixels;
}

std::shared_ptr<const Simulation>
ScrollPhysics::createBallisticSimulation(const ScrollMetrics& metrics, double velocity) const
{
    return m_parent ? m_parent->createBallisticSimulation(metrics, velocity) : nullptr;
}

double ScrollPhysics::minFlingVelocity() const
{
    return m_parent ? m_parent->minFlingVelocity() : defaults::kMinFlingVelocity;
}

double ScrollPhysics::maxFlingVelocity() const
{
    return m_parent ? m_parent->maxFlingVelocity() : defaults::kMaxFlingVelocity;
}

bool ScrollPhysics::allowImplicitScrolling() const
{
    return m_parent ? m_parent->allowImplicitScrolling() : true;
}

SpringDescription ScrollPhysics::spring() const
{
    return m_parent ? m_parent->spring()
                    : SpringDescription{0.5, 100.0, 1.1 * 2.0 * std::sqrt(50.0)};
}

Tolerance ScrollPhysics::tolerance() const
{
    // A scroll is at rest once it moves less than a pixel a second.
    return Tolerance{0.001, 0.001, 1.0};
}

} // namespace toolkit
