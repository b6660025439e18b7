#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>

class QPainter;

namespace toolkit {

// Draws `source` of `image` (premultiplied ARGB) through `toDevice`, which maps the source's
// pixels, its top left at the origin, to the painter's device pixels, where that turns them by a
// few degrees at most and neither scales nor skews them. The same pixels as a smooth transform,
// to a fraction of a pixel, for a third of its work. Returns false, drawing nothing, for any
// other transform or image.
bool drawSlightlyTurnedImage(QPainter& painter, const QImage& image, const QRect& source,
                             const QTransform& toDevice);

// Draws `source` of `image` (premultiplied ARGB) through `toDevice`, which maps the source's
// pixels, its top left at the origin, to the painter's device pixels, where that scales them
// evenly by at most a tenth either way and neither turns nor mirrors them (a card growing as it
// lifts). The same pixels as a smooth transform, to a level or two, for a fraction of its work.
// Returns false, drawing nothing, for any other transform or image.
bool drawSlightlyScaledImage(QPainter& painter, const QImage& image, const QRect& source,
                             const QTransform& toDevice);

} // namespace toolkit
