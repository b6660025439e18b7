#include "toolkit/painting/rounded_path.h"

#include <algorithm>

namespace toolkit {

namespace {

// How far from the corner the curve starts, relative to the radius, and where its control
// points lie, relative to that start distance. A quarter circle is 1 and 0.4477.
struct CornerGeometry {
    double reach;
    double control;
};

constexpr CornerGeometry kCircular{1.0, 0.4477};
constexpr CornerGeometry kSuperellipse{1.28, 0.32};

} // namespace

QPainterPath roundedPath(const QRectF& rect, const BorderRadius& radius, CornerStyle style)
{
    QPainterPath path;
    if (rect.isEmpty())
        return path;
    const CornerGeometry g = style == CornerStyle::Circular ? kCircular : kSuperellipse;
    const BorderRadius r = radius.clampedTo(rect);
    const double halfW = rect.width() / 2;
    const double halfH = rect.height() / 2;
    const auto reachX = [&](double corner) { return std::min(corner * g.reach, halfW); };
    const auto reachY = [&](double corner) { return std::min(corner * g.reach, halfH); };
    const double l = rect.left(), t = rect.top(), ri = rect.right(), b = rect.bottom();

    const double tlx = reachX(r.topLeft), tly = reachY(r.topLeft);
    const double trx = reachX(r.topRight), try_ = reachY(r.topRight);
    const double brx = reachX(r.bottomRight), bry = reachY(r.bottomRight);
    const double blx = reachX(r.bottomLeft), bly = reachY(r.bottomLeft);
    const double c = g.control;

    path.moveTo(l + tlx, t);
    path.lineTo(ri - trx, t);
    path.cubicTo(ri - trx * c, t, ri, t + try_ * c, ri, t + try_);
    path.lineTo(ri, b - bry);
    path.cubicTo(ri, b - bry * c, ri - brx * c, b, ri - brx, b);
    path.lineTo(l + blx, b);
    path.cubicTo(l + blx * c, b, l, b - bly * c, l, b - bly);
    path.lineTo(l, t + tly);
    path.cubicTo(l, t + tly * c, l + tlx * c, t, l + tlx, t);
    path.closeSubpath();
    return path;
}

} // namespace toolkit
