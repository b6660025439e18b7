#pragma once

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>

namespace toolkit {

// Qt's raster engine hands some blending to its thread pool once a drawing covers a few dozen
// device lines: a translucent solid colour, and an image under a clip that is not a rectangle.
// For what a screen draws, handing the lines over costs several times the blending itself, in
// time as well as in processor work. These draw the same pixels on the painting thread.

// A gradient of the brush's one colour where `painter` would hand the colour to its pool; any
// other brush as it is.
[[nodiscard]] QBrush sameThreadBrush(const QBrush& brush, const QPainter& painter);
[[nodiscard]] QPen sameThreadPen(const QPen& pen, const QPainter& painter);

// Rows of a band the engine blends on the painting thread, whatever the clip: it hands a blend
// over from 96 spans, and a row under a clip with antialiased edges between pixels is three.
inline constexpr int kSameThreadBandRows = 24;

// Draws `source` of `image` at `at` where it lands 1:1 on whole device pixels, in bands of rows
// the engine blends on the painting thread whatever the clip.
void drawImageInBands(QPainter& painter, QPointF at, const QImage& image, const QRect& source);
// Fills `rect` with the plain colour in bands of rows the engine blends on the painting thread
// whatever the clip, faster than a gradient of the colour blends.
void fillRectInBands(QPainter& painter, const QRect& rect, const QColor& color);

} // namespace toolkit
