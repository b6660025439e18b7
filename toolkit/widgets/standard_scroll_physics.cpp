/*
 * Decides how a scroll position reacts to drags, edges and releases, with one policy per class.
 * Drag offsets can be scaled, a proposed position can be partly refused at an edge, and a release
 * yields either a simulation or null for no motion. All of it is computed from the metrics passed
 * in, and the objects keep nothing between calls. Each withParent() builds a new object of its own
 * class around the given parent.
 */
#include "toolkit/widgets/standard_scroll_physics.h"

#include "toolkit/foundation/toolkit_defaults.h"
#include "toolkit/physics/bouncing_scroll_simulation.h"
#include "toolkit/physics/friction_simulation.h"
#include "toolkit/physics/spring_simulation.h"

#include <cmath>

#include <algorithm>

namespace toolkit {

ScrollPhysics::Ptr ClampingScrollPhysics::withParent(Ptr parent) const
{
    return std::make_shared<ClampingScrollPhysics>(std::move(parent));
}

// Returns the signed part of the move that is refused. With a maximum of 500, going from 490 to
// 520 refuses 20, and going from 520 to 530 refuses all 10.
double ClampingScrollPhysics::applyBoundaryConditions(const ScrollMetrics& m, double value) const
{
    // Moving further out from an edge one is already past is refused as a whole.
    if (value < m.pixels && m.pixels <= m.minScrollExtent)
        return value - m.pixels;
    if (m.maxScrollExtent <= m.pixels && m.pixels < value)
        return value - m.pixels;
    // Crossing an edge: the part beyond it is refused.
    if (value < m.minScrollExtent && m.minScrollExtent < m.pixels)
        return value - m.minScrollExtent;
    if (m.pixels < m.maxScrollExtent && m.maxScrollExtent < value)
        return value - m.maxScrollExtent;
    // Moves within the range land here, and so do moves back towards it, such as 520 to 510 with a
    // maximum of 500.
    return 0.0;
}

std::shared_ptr<const Simulation>
ClampingScrollPhysics::createBallisticSimulation(const ScrollMetrics& m, double velocity) const
{
    // Being out of range is tested before the speed, so even a release at rest is sprung back to
    // the edge that was passed.
    if (m.outOfRange()) {
        const double edge = m.pixels > m.maxScrollExtent ? m.maxScrollExtent : m.minScrollExtent;
        return std::make_shared<SpringSimulation>(spring(), m.pixels, edge, std::min(0.0, velocity),
                                                  tolerance(), SnapToEnd::Yes);
    }
    if (std::abs(velocity) < minFlingVelocity())
        return nullptr;
    // Already at the edge and heading outwards: there is no room left to travel.
    if (velocity > 0.0 && m.pixels >= m.maxScrollExtent)
        return nullptr;
    if (velocity < 0.0 && m.pixels <= m.minScrollExtent)
        return nullptr;
    return std::make_shared<FrictionSimulation>(defaults::kFlingFriction, m.pixels, velocity,
                                                tolerance());
}

ScrollPhysics::Ptr BouncingScrollPhysics::withParent(Ptr parent) const
{
    return std::make_shared<BouncingScrollPhysics>(std::move(parent));
}

double BouncingScrollPhysics::applyPhysicsToUserOffset(const ScrollMetrics& m, double offset) const
{
    if (!shouldAcceptUserOffset(m))
        return offset;
    // The distance outside the range, negative when inside. With a range of 0 to 500, 520 gives
    // max(-520, 20) = 20.
    const double overscrollPast =
        std::max(m.minScrollExtent - m.pixels, m.pixels - m.maxScrollExtent);
    if (overscrollPast <= 0.0)
        return offset;
    const bool easing = (m.pixels < m.minScrollExtent && offset > 0.0) ||
                        (m.pixels > m.maxScrollExtent && offset < 0.0);
    // Pulling further out meets resistance that grows with how far out the content already is;
    // pushing back in is free.
    if (easing)
        return offset;
    // The cap matters because the squared factor below would grow again past 1. At 150 out in a
    // viewport of 600 the fraction is 0.25, so an offset of 10 becomes 10 * 0.52 * 0.5625 = 2.925;
    // a full viewport out, it becomes 0.
    const double fraction = std::min(overscrollPast / m.viewportDimension, 1.0);
    return offset * 0.52 * (1.0 - fraction) * (1.0 - fraction);
}

std::shared_ptr<const Simulation>
BouncingScrollPhysics::createBallisticSimulation(const ScrollMetrics& m, double velocity) const
{
    // A slow release ends the motion only inside the range; outside it, a simulation must still
    // bring the content back.
    if (std::abs(velocity) < minFlingVelocity() && !m.outOfRange())
        return nullptr;
    return std::make_shared<BouncingScrollSimulation>(spring(), defaults::kFlingFriction, m.pixels,
                                                      velocity, m.minScrollExtent,
                                                      m.maxScrollExtent, tolerance());
}

ScrollPhysics::Ptr PageScrollPhysics::withParent(Ptr parent) const
{
    return std::make_shared<PageScrollPhysics>(std::move(parent));
}

std::shared_ptr<const Simulation>
PageScrollPhysics::createBallisticSimulation(const ScrollMetrics& m, double velocity) const
{
    // At or past an edge without inward speed there is no page to turn to, so the base class
    // decides.
    if ((velocity <= 0.0 && m.pixels <= m.minScrollExtent) ||
        (velocity >= 0.0 && m.pixels >= m.maxScrollExtent))
        return ScrollPhysics::createBallisticSimulation(m, velocity);
    // The page number below divides by this extent.
    if (m.viewportDimension <= 0.0)
        return nullptr;
    // At 720 with a viewport of 600 the page is 1.2. A slow release rounds to page 1 (600), while
    // a forward fling makes it 1.7 and rounds to page 2 (1200).
    double page = m.pixels / m.viewportDimension;
    if (velocity < -minFlingVelocity())
        page -= 0.5;
    else if (velocity > minFlingVelocity())
        page += 0.5;
    // The clamp covers a last page that is not full: with a maximum of 1000, a target of 1200
    // becomes 1000.
    const double target =
        std::clamp(std::round(page) * m.viewportDimension, m.minScrollExtent, m.maxScrollExtent);
    if (target == m.pixels)
        return nullptr;
    return std::make_shared<SpringSimulation>(spring(), m.pixels, target, velocity, tolerance(),
                                              SnapToEnd::Yes);
}

ScrollPhysics::Ptr NeverScrollableScrollPhysics::withParent(Ptr parent) const
{
    return std::make_shared<NeverScrollableScrollPhysics>(std::move(parent));
}

bool NeverScrollableScrollPhysics::shouldAcceptUserOffset(const ScrollMetrics&) const
{
    return false;
}

ScrollPhysics::Ptr AlwaysScrollableScrollPhysics::withParent(Ptr parent) const
{
    return std::make_shared<AlwaysScrollableScrollPhysics>(std::move(parent));
}

bool AlwaysScrollableScrollPhysics::shouldAcceptUserOffset(const ScrollMetrics&) const
{
    return true;
}

} // namespace toolkit
