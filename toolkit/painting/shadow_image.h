#pragma once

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

} // namespace toolkit
