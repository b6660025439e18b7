#pragma once

#include "toolkit/widgets/scroll_physics.h"

namespace toolkit {

// Stops at the edges: a drag or fling past an edge is refused there (as overscroll), and a
// fling slows by the fling friction. The desktop behaviour of Windows and Linux.
class ClampingScrollPhysics : public ScrollPhysics {
public:
    using ScrollPhysics::ScrollPhysics;
    [[nodiscard]] Ptr withParent(Ptr parent) const override;
    [[nodiscard]] double applyBoundaryConditions(const ScrollMetrics& metrics,
                                                 double value) const override;
    [[nodiscard]] std::shared_ptr<const Simulation>
    createBallisticSimulation(const ScrollMetrics& metrics, double velocity) const override;
};

// Lets the content go past an edge, with growing resistance to a drag, and springs it back.
// The behaviour of iOS and macOS.
class BouncingScrollPhysics : public ScrollPhysics {
public:
    using ScrollPhysics::ScrollPhysics;
    [[nodiscard]] Ptr withParent(Ptr parent) const override;
    [[nodiscard]] double applyPhysicsToUserOffset(const ScrollMetrics& metrics,
                                                  double offset) const override;
    [[nodiscard]] std::shared_ptr<const Simulation>
    createBallisticSimulation(const ScrollMetrics& metrics, double velocity) const override;
};

// Comes to rest on whole viewports: a release goes to the nearest page, or to the next one in
// the direction of a fling.
class PageScrollPhysics : public ScrollPhysics {
public:
    using ScrollPhysics::ScrollPhysics;
    [[nodiscard]] Ptr withParent(Ptr parent) const override;
    [[nodiscard]] std::shared_ptr<const Simulation>
    createBallisticSimulation(const ScrollMetrics& metrics, double velocity) const override;
};

// Takes no offset from the user; the offset moves only when code moves it.
class NeverScrollableScrollPhysics : public ScrollPhysics {
public:
    using ScrollPhysics::ScrollPhysics;
    [[nodiscard]] Ptr withParent(Ptr parent) const override;
    [[nodiscard]] bool shouldAcceptUserOffset(const ScrollMetrics& metrics) const override;
    [[nodiscard]] bool allowImplicitScrolling() const override { return false; }
};

// Takes offsets from the user even when the content fits, so a pull can always start.
class AlwaysScrollableScrollPhysics : public ScrollPhysics {
public:
    using ScrollPhysics::ScrollPhysics;
    [[nodiscard]] Ptr withParent(Ptr parent) const override;
    [[nodiscard]] bool shouldAcceptUserOffset(const ScrollMetrics& metrics) const override;
};

} // namespace toolkit
