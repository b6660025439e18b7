#pragma once

#include "toolkit/painting/border_radius.h"

#include <QPainterPath>

namespace toolkit {

enum class CornerStyle { Circular, Superellipse };

// A rectangle with rounded corners. Superellipse corners start further along the edges and bend
// more gently into the curve, so the edge flows into the corner without a visible joint.
[[nodiscard]] QPainterPath roundedPath(const QRectF& rect, const BorderRadius& radius,
                                       CornerStyle style);

// A rectangle that roundedPath(rect, radius, style) holds wholly: its corners lie on the middle
// points of the corner curves. Empty when the corners leave no such rectangle.
[[nodiscard]] QRectF roundedPathHeldRect(const QRectF& rect, const BorderRadius& radius,
                                         CornerStyle style);

} // namespace toolkit
