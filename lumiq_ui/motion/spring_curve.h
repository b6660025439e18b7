#pragma once

#include "toolkit/animation/curve.h"
#include "toolkit/physics/spring_description.h"
#include "toolkit/physics/spring_simulation.h"

#include <optional>

namespace lumiq {

// A curve that plays a spring from rest at 0 towards 1 over `span` seconds of simulated time
// and still ends exactly on 1: whatever the spring has not settled at `span` (a small
// overshoot or shortfall) is spread linearly over the whole curve.
class SpringCurve final : public toolkit::Curve {
public:
    SpringCurve(const toolkit::SpringDescription& spring, double span);

    [[nodiscard]] double span() const { return m_span; }

protected:
    [[nodiscard]] double transformInternal(double t) const override;

private:
    double m_span;
    toolkit::SpringSimulation m_simulation;
    // 1 − x(span), computed on first use; curves are shared process-wide constants on the UI
    // thread, so no lock is needed.
    mutable std::optional<double> m_residual;
};

} // namespace lumiq
