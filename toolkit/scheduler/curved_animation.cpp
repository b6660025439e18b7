/*
 * Computes the eased value on demand from the parent's current value and status, caching nothing.
 */
#include "toolkit/scheduler/curved_animation.h"

namespace toolkit {

CurvedAnimation::CurvedAnimation(Animation<double>& parent, const Curve& curve,
                                 const Curve* reverseCurve)
    : DerivedAnimation<double>(parent), m_curve(curve), m_reverseCurve(reverseCurve)
{}

double CurvedAnimation::value() const
{
    const double t = parent().value();
    // Once the parent settles as Dismissed or Completed, the forward curve applies again.
    const bool reversing = parent().status() == AnimationStatus::Reverse;
    const Curve& active = reversing && m_reverseCurve ? *m_reverseCurve : m_curve;
    return active.transform(t);
}

} // namespace toolkit
