#pragma once

#include <QBrush>
#include <QPainter>
#include <QPen>

namespace toolkit {

// Qt's raster engine hands a translucent solid colour to its thread pool once a shape covers a
// few dozen device lines; for shapes of the size a screen draws, handing the lines over costs
// several times the blending itself, in time as well as in processor work. A gradient of that
// one colour blends to the same pixels on the painting thread. The brush or pen is returned as
// it is where `painter` would blend it there anyway.
[[nodiscard]] QBrush sameThreadBrush(const QBrush& brush, const QPainter& painter);
[[nodiscard]] QPen sameThreadPen(const QPen& pen, const QPainter& painter);

} // namespace toolkit
