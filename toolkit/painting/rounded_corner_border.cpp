#include "toolkit/painting/rounded_corner_border.h"

namespace toolkit {

template <CornerStyle Style>
std::shared_ptr<const ShapeBorder> RoundedCornerBorder<Style>::withSide(BorderSide side) const
{
    return std::make_shared<RoundedCornerBorder>(m_radius, side);
}

template <CornerStyle Style>
bool RoundedCornerBorder<Style>::equals(const ShapeBorder& other) const
{
    const auto* same = dynamic_cast<const RoundedCornerBorder*>(&other);
    return same && same->m_radius == m_radius && same->side() == side();
}

template <CornerStyle Style>
QRectF RoundedCornerBorder<Style>::heldRect(const QRectF& rect) const
{
    return roundedPathHeldRect(rect, m_radius, Style);
}

template <CornerStyle Style>
QPainterPath RoundedCornerBorder<Style>::pathInflatedBy(const QRectF& rect, double delta,
                                                        TextDirection) const
{
    return roundedPath(rect.adjusted(-delta, -delta, delta, delta), m_radius.inflated(delta),
                       Style);
}

template class RoundedCornerBorder<CornerStyle::Circular>;
template class RoundedCornerBorder<CornerStyle::Superellipse>;

} // namespace toolkit
