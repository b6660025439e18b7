#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>

namespace toolkit {

// Where a compact copy of a picture was cut along one axis: after its line `at` (in the copy)
// the whole has `removed` more lines equal to it. No cut where `removed` is 0.
struct ImageCut {
    int at = -1;
    int removed = 0;
};

// The device pixels the whole picture covers when its compact copy `size` is drawn with its top
// left at `origin`.
[[nodiscard]] QRect slicedImageRect(QPoint origin, QSize size, ImageCut across, ImageCut down);

// Draws the whole picture from its compact copy `pixels`, with its top left at `origin`: the
// copy's pieces one to one, its cut lines repeated as runs of one colour. `painter` draws in
// device pixels; nothing is drawn in `hole`.
void drawSlicedImage(QPainter& painter, QPoint origin, const QImage& pixels, ImageCut across,
                     ImageCut down, const QRegion& hole = {});

} // namespace toolkit
