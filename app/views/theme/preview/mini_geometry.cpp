/*
 * Derives all measures of a miniature from its width, so that drawing and tap areas can share them
 * at any size.
 */
#include "app/views/theme/preview/mini_geometry.h"

namespace views::theme {

MiniGeometry MiniGeometry::of(QSizeF size, bool floatingBar)
{
    MiniGeometry geometry;
    geometry.size = size;
    const double w = size.width();
    const double h = size.height();
    // For a width of 96 the unit is 4.8, the margin 7.2 and the bar 15.36 high when floating,
    // 17.28 when docked.
    const double u = w / 20;
    geometry.unit = u;
    geometry.margin = 1.5 * u;
    geometry.barHeight = (floatingBar ? 3.2 : 3.6) * u;
    geometry.pageBottom = floatingBar ? 0 : geometry.barHeight;
    if (floatingBar) {
        const double bottom = h - geometry.margin;
        geometry.bar = QRectF(QPointF(geometry.margin, bottom - geometry.barHeight),
                              QPointF(w - geometry.margin, bottom));
    } else {
        geometry.bar = QRectF(0, h - geometry.barHeight, w, geometry.barHeight);
    }
    return geometry;
}

} // namespace views::theme
