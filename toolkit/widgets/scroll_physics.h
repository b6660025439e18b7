#pragma once

#include "toolkit/physics/simulation.h"
#include "toolkit/physics/spring_description.h"
#include "toolkit/widgets/scroll_metrics.h"

#include <memory>

namespace toolkit {

// How a scrollable answers the user: what a drag does to the offset, where the offset may go,
// and how a release moves on. Physics form a chain: each asks its parent for what it does not
// decide itself, so a page-snapping physics may sit on a bouncing one. A subclass overrides
// withParent() so the chain can be rebuilt on top of another.
class ScrollPhysics {
public:
    using Ptr = std::shared_ptr<const ScrollPhysics>;

    explicit ScrollPhysics(Ptr parent = nullptr) : m_parent(std::move(parent)) {}
    virtual ~ScrollPhysics() = default;

    [[nodiscard]] const Ptr& parent() const { return m_parent; }
    // This physics on top of `ancestor` (this chain's own parents first, then the ancestor).
    [[nodiscard]] Ptr applyTo(Ptr ancestor) const;
    [[nodiscard]] virtual Ptr withParent(Ptr parent) const;

    // The offset a drag of `offset` pixels really applies.
    [[nodiscard]] virtual double applyPhysicsToUserOffset(const ScrollMetrics& metrics,
                                                          double offset) const;
    [[nodiscard]] virtual bool shouldAcceptUserOffset(const ScrollMetrics& metrics) const;
    // How much of a move to `value` is refused (the overscroll); zero lets it all through.
    [[nodiscard]] virtual double applyBoundaryConditions(const ScrollMetrics& metrics,
                                                         double value) const;
    // Where the offset goes when the extents change under it.
    [[nodiscard]] virtual double adjustPositionForNewDimensions(const ScrollMetrics& oldPosition,
                                                                const ScrollMetrics& newPosition,
                                                                bool isScrolling,
                                                                double velocity) const;
    // The motion after a release at `velocity` pixels per second, or none to stop now.
    [[nodiscard]] virtual std::shared_ptr<const Simulation>
    createBallisticSimulation(const ScrollMetrics& metrics, double velocity) const;

    [[nodiscard]] virtual double minFlingVelocity() const;
    [[nodiscard]] virtual double maxFlingVelocity() const;
    // Whether focus moving out of view may scroll it in.
    [[nodiscard]] virtual bool allowImplicitScrolling() const;
    [[nodiscard]] virtual SpringDescription spring() const;
    [[nodiscard]] Tolerance tolerance() const;

private:
    Ptr m_parent;
};

} // namespace toolkit
