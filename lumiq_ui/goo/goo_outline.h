#pragma once

#include <QPainterPath>
#include <QRectF>

#include <optional>
#include <vector>

namespace lumiq {

// The outline of a goo body: a pill over each rectangle, and between each pair of consecutive
// rectangles that lie within their reach a neck where the smooth union of the two pills bulges
// past both. `reaches` holds one blend per consecutive pair (0: never joined).
[[nodiscard]] QPainterPath gooOutlinePath(const std::vector<QRectF>& rects,
                                          const std::vector<double>& reaches);

// The neck between a left and a right pill blended by `reach`: the polygons covering what the
// smooth union adds between them. None when they are too far apart or do not follow each other
// from left to right.
[[nodiscard]] std::optional<QPainterPath> gooNeck(const QRectF& left, const QRectF& right,
                                                  double reach);

} // namespace lumiq
