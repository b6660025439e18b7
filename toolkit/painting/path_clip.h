#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace toolkit {

// Whether `path` is the rectangle `bounds` and nothing else.
[[nodiscard]] bool isRectangle(const QPainterPath& path, const QRectF& bounds);

// Narrows the painter's clip to `path`. Qt blends every later drawing span by span against a
// path's clip, even a rectangle's; a rectangle that lands on whole device pixels clips the same
// pixels as a rectangle, and under that the engine fills and copies whole rows at once.
void intersectClip(QPainter& painter, const QPainterPath& path);

// Fills `path` with the brush as a rectangle, and returns true, where it is a rectangle that the
// painter neither turns nor shears: Qt fills a path's spans through its general rasteriser, a
// rectangle's rows at once, and only its edges between device pixels blended (to within 3
// levels of the path's). Returns false, having drawn nothing, otherwise.
bool fillRectangle(QPainter& painter, const QPainterPath& path, const QBrush& brush);

} // namespace toolkit
