#include "toolkit/painting/rounded_superellipse_border.h"

#include "toolkit/painting/rounded_path.h"

namespace toolkit {

std::shared_ptr<const ShapeBorder> RoundedSuperellipseBorder::withSide(BorderSide side) const
{
    return std::make_shared<RoundedSuperellipseBorder>(m_radius, side);
}

bool RoundedSuperellipseBorder::equals(const ShapeBorder& other) const
{
    const auto* same = dynamic_cast<const RoundedSuperellipseBorder*>(&other);
    return same && same->m_radius == m_radius && same->side() == side();
}

QPainterPath RoundedSuperellipseBorder::pathInflatedBy(const QRectF& rect, double delta,
                                                       TextDirection) const
{
    return roundedPath(rect.adjusted(-delta, -delta, delta, delta), m_radius.inflated(delta),
                       CornerStyle::Superellipse);
}

} // namespace toolkit
