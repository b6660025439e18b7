/*
 * Builds a capsule outline by rounding a rectangle's corners by half its shorter side, and
 * compares such borders by their side alone.
 */
#include "toolkit/painting/stadium_border.h"

#include "toolkit/painting/rounded_path.h"

#include <algorithm>

namespace toolkit {

std::shared_ptr<const ShapeBorder> StadiumBorder::withSide(BorderSide side) const
{
    return std::make_shared<StadiumBorder>(side);
}

bool StadiumBorder::equals(const ShapeBorder& other) const
{
    const auto* same = dynamic_cast<const StadiumBorder*>(&other);
    return same && same->side() == side();
}

QPainterPath StadiumBorder::pathInflatedBy(const QRectF& rect, double delta, TextDirection) const
{
    const QRectF grown = rect.adjusted(-delta, -delta, delta, delta);
    // The radius is taken after growing, so the ends stay half circles: 100 by 40 inflated by 2 is
    // 104 by 44, radius 22.
    const double radius = std::min(grown.width(), grown.height()) / 2;
    return roundedPath(grown, BorderRadius::circular(radius), CornerStyle::Circular);
}

} // namespace toolkit
