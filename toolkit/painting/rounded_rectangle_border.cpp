#include "toolkit/painting/rounded_rectangle_border.h"

#include "toolkit/painting/rounded_path.h"

namespace toolkit {

std::shared_ptr<const ShapeBorder> RoundedRectangleBorder::withSide(BorderSide side) const
{
    return std::make_shared<RoundedRectangleBorder>(m_radius, side);
}

bool RoundedRectangleBorder::equals(const ShapeBorder& other) const
{
    const auto* same = dynamic_cast<const RoundedRectangleBorder*>(&other);
    return same && same->m_radius == m_radius && same->side() == side();
}

QPainterPath RoundedRectangleBorder::pathInflatedBy(const QRectF& rect, double delta,
                                                    TextDirection) const
{
    return roundedPath(rect.adjusted(-delta, -delta, delta, delta), m_radius.inflated(delta),
                       CornerStyle::Circular);
}

} // namespace toolkit
