#include "toolkit/animation/interval.h"

#include <algorithm>
#include <cassert>

namespace toolkit {

Interval::Interval(double begin, double end, const Curve& curve)
    : m_begin(begin), m_end(end), m_curve(curve)
{
    assert(begin >= 0.0 && begin <= 1.0 && end >= 0.0 && end <= 1.0 && end >= begin);
}

double Interval::transformInternal(double t) const
{
    if (m_end == m_begin)
        return t < m_begin ? 0.0 : 1.0;
    const double local = std::clamp((t - m_begin) / (m_end - m_begin), 0.0, 1.0);
    return m_curve.transform(local);
}

} // namespace toolkit
