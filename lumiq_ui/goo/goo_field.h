#pragma once

#include <QPointF>
#include <QRectF>

namespace lumiq {

// Signed distances (negative inside) from which the goo outlines are traced.

// The smooth union of two distances: within `blend` of each other the two shapes melt into one
// with a rounded neck instead of meeting at a crease. `blend` must be positive.
[[nodiscard]] double smoothMin(double a, double b, double blend);

// Distance to a rectangle whose corners are rounded by `radius`, limited to half its shorter
// side.
[[nodiscard]] double roundedBoxDistance(QPointF point, const QRectF& rect, double radius);

// Distance to the pill over a rectangle: a rounded box whose radius is half its shorter side.
[[nodiscard]] double pillDistance(QPointF point, const QRectF& rect);

} // namespace lumiq
