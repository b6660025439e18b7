#pragma once

#include "toolkit/painting/sliced_image.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QTransform>

namespace toolkit {

// The pixels of a blurred shape, trimmed of the rows and columns its blur leaves clear.
struct ShadowImage {
    // Premultiplied; null when nothing of the shadow shows.
    QImage image;
    // Where its top left pixel lies, in the device pixels the shape was placed in.
    QPoint offset;
};

// `path`, placed by `placed` (device pixels), filled with `color` and blurred with a Gaussian
// of `sigma` device pixels, over `bounds`. Only the shape's coverage is blurred, one byte a
// pixel, and coloured afterwards; a wide blur is worked at a fraction of the device's scale,
// which it cannot be told from, and brought back to it.
[[nodiscard]] ShadowImage shadowImage(const QPainterPath& path, const QTransform& placed,
                                      const QRect& bounds, double sigma, const QColor& color);

// A shape with long straight stretches (a card, a row) cut short for its shadow: a shadow's
// columns (rows) are all alike wherever the shape's are for farther than its blur reaches on both
// sides, so the shape is blurred with all but one of them taken out, and its image drawn with that
// one repeated. Cards of one width and corners then share one small blur whatever their heights.
struct SlicedShadowShape {
    // The shape cut short, in its own coordinates; the whole shape where nothing is taken out.
    QPainterPath path;
    // Where the image of the cut shape's shadow repeats a line, in the device pixels the shape is
    // placed in.
    ImageCut columns;
    ImageCut rows;
};

// `path`, to be placed by `placed` (which keeps the axes), cut short for a shadow of `sigma`
// device pixels: the shadow of the cut shape, drawn with its lines repeated, has the pixels of the
// whole shape's.
[[nodiscard]] SlicedShadowShape sliceForShadow(const QPainterPath& path, const QTransform& placed,
                                               double sigma);

} // namespace toolkit
