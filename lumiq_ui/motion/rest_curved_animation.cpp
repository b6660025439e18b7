/*
 * Eases a parent animation's progress with one of two curves. The status listener picks the curve
 * at the moment the parent leaves rest and keeps that choice in m_reversing, which value() reads
 * whenever it is asked.
 */
#include "lumiq_ui/motion/rest_curved_animation.h"

#include "toolkit/animation/curve.h"

namespace lumiq {

namespace {

bool isAtRest(toolkit::AnimationStatus status)
{
    return status == toolkit::AnimationStatus::Dismissed ||
           status == toolkit::AnimationStatus::Completed;
}

} // namespace

RestCurvedAnimation::RestCurvedAnimation(toolkit::Animation<double>& parent,
                                         const toolkit::Curve& forward,
                                         const toolkit::Curve& reverse, ReverseCurve reverseForm)
    : DerivedAnimation(parent), m_parent(parent), m_forward(forward), m_reverse(reverse),
      m_reverseForm(reverseForm), m_lastStatus(parent.status()),
      m_reversing(parent.status() == toolkit::AnimationStatus::Reverse)
{
    m_statusListener = m_parent.addStatusListener([this] { statusChanged(); });
}

RestCurvedAnimation::~RestCurvedAnimation()
{
    m_parent.removeStatusListener(m_statusListener);
}

void RestCurvedAnimation::statusChanged()
{
    const toolkit::AnimationStatus status = m_parent.status();
    // A change straight from Forward to Reverse has no rest before it, so the choice stands until
    // the parent is dismissed or completed.
    if (isAtRest(m_lastStatus) && !isAtRest(status))
        m_reversing = status == toolkit::AnimationStatus::Reverse;
    m_lastStatus = status;
}

double RestCurvedAnimation::value() const
{
    const double t = m_parent.value();
    if (!m_reversing)
        return m_forward.transform(t);
    // With c(t) = t² and t = 0.75, flipping gives 1 − 0.25² = 0.9375, where the curve as given
    // returns 0.5625.
    if (m_reverseForm == ReverseCurve::Flipped)
        return 1.0 - m_reverse.transform(1.0 - t);
    return m_reverse.transform(t);
}

} // namespace lumiq
