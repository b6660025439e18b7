/*
 * Evaluates the distance fields by plain arithmetic on their arguments, with no state kept between
 * calls.
 */
#include "lumiq_ui/goo/goo_field.h"

#include <algorithm>
#include <cmath>

namespace lumiq {

double smoothMin(double a, double b, double blend)
{
    // Once the distances differ by `blend` or more, h clamps to 0 or 1 and the result is the plain
    // minimum. Two distances of 0 with a blend of 4 give h = 0.5 and a result of -1, so the union
    // swells there.
    const double h = std::clamp(0.5 + 0.5 * (b - a) / blend, 0.0, 1.0);
    return b + (a - b) * h - blend * h * (1.0 - h);
}

double roundedBoxDistance(QPointF point, const QRectF& rect, double radius)
{
    const double rho = std::min(radius, std::min(rect.width(), rect.height()) / 2);
    const QPointF centre = rect.center();
    const double qx = std::abs(point.x() - centre.x()) - rect.width() / 2 + rho;
    const double qy = std::abs(point.y() - centre.y()) - rect.height() / 2 + rho;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - rho;
}

double pillDistance(QPointF point, const QRectF& rect)
{
    return roundedBoxDistance(point, rect, std::min(rect.width(), rect.height()) / 2);
}

} // namespace lumiq
