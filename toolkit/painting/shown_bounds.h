#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <algorithm>

namespace toolkit {

// The smallest rectangle that holds every pixel of `image`, read as `Pixel`s, for which
// `shown(pixel)` holds; empty when none does. A row is read from its ends inwards only as far as
// its first shown pixels, so an image shown but for clear margins costs little more than them.
template <typename Pixel, typename Shown>
QRect shownBounds(const QImage& image, Shown shown)
{
    const int width = image.width();
    int top = -1;
    int bottom = -1;
    int left = width;
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(image.constScanLine(y));
        int first = 0;
        while (first < width && !shown(row[first]))
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (!shown(row[last]))
            --last;
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace toolkit
