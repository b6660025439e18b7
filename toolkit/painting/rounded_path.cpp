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

// How far the corner curve's middle point lies in from either edge, relative to how far along the
// edge the curve starts: a cubic from one edge to the other with these control points passes
// there at t = 1/2. Each coordinate of the curve moves one way only (its control points do), so
// before that point the curve stays nearer the one edge and after it nearer the other: nothing
// of it enters the quarter beyond the point.
double middleInset(const CornerGeometry& g)
{
    return 0.125 + 0.375 * g.control;
}

const CornerGeometry& geometryOf(CornerStyle style)
{
    return style == CornerStyle::Circular ? kCircular : kSuperellipse;
}

} // namespace

QPainterPath roundedPath(const QRectF& rect, const BorderRadius& radius, CornerStyle style)
{
    QPainterPath path;
    if (rect.isEmpty())
        return path;
    const CornerGeometry& g = geometryOf(style);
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

QRectF roundedPathHeldRect(const QRectF& rect, const BorderRadius& radius, CornerStyle style)
{
    if (rect.isEmpty())
        return {};
    const CornerGeometry& g = geometryOf(style);
    const BorderRadius r = radius.clampedTo(rect);
    const double k = middleInset(g);
    // As in roundedPath, a corner's reach along either edge is capped at half that edge.
    const auto inX = [&](double corner) {
        return k * std::min(corner * g.reach, rect.width() / 2);
    };
    const auto inY = [&](double corner) {
        return k * std::min(corner * g.reach, rect.height() / 2);
    };
    const QRectF held = rect.adjusted(std::max(inX(r.topLeft), inX(r.bottomLeft)),
                                      std::max(inY(r.topLeft), inY(r.topRight)),
                                      -std::max(inX(r.topRight), inX(r.bottomRight)),
                                      -std::max(inY(r.bottomLeft), inY(r.bottomRight)));
    return held.isValid() ? held : QRectF();
}

} // namespace toolkit
