/*
 * Samples the spring at `m_span * t` and adds the residual in proportion to t: if x(span) is 0.98,
 * t = 1 gives 0.98 + 0.02 = 1.
 */
#include "lumiq_ui/motion/spring_curve.h"

namespace lumiq {

SpringCurve::SpringCurve(const toolkit::SpringDescription& spring, double span)
    : m_span(span), m_simulation(spring, 0.0, 1.0, 0.0)
{}

double SpringCurve::transformInternal(double t) const
{
    const double position = m_simulation.x(m_span * t);
    if (!m_residual)
        m_residual = 1.0 - m_simulation.x(m_span);
    return position + *m_residual * t;
}

} // namespace lumiq
