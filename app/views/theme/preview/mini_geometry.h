#pragma once

#include <QRectF>
#include <QSizeF>

namespace views::theme {

// Where a miniature puts its pages and its bar, on a grid of a twentieth of its width.
struct MiniGeometry {
    QSizeF size;
    double unit = 0;
    double margin = 0;
    double barHeight = 0;
    // How far above the bottom edge the pages stop: nothing under a floating bar.
    double pageBottom = 0;
    QRectF bar;

    [[nodiscard]] static MiniGeometry of(QSizeF size, bool floatingBar);
};

} // namespace views::theme
