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
    // A continuous corner leaves its circle's square early: only circular ones are told.
    if constexpr (Style != CornerStyle::Circular)
        return {};
    // A circular corner's arc passes through its square at most (1 - 1/sqrt 2) of the radius
    // in, on the diagonal; radii too large for the rectangle are drawn shrunk to fit.
    const BorderRadius drawn = m_radius.clampedTo(rect);
    const double radius =
        std::max({drawn.topLeft, drawn.topRight, drawn.bottomRight, drawn.bottomLeft});
    const double inset = radius * (1.0 - std::sqrt(0.5));
    const QRectF held = rect.adjusted(inset, inset, -inset, -inset);
    return held.isValid() ? held : QRectF();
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
