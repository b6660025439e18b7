#pragma once

#include <QRectF>

#include <optional>

namespace toolkit {

// What re-recording one repaint boundary in a frame may have changed, in the root's coordinates.
struct RepaintedArea {
    // The boundary's box.
    QRectF bounds;
    // The box and all its pictures drew, before and after, where that is known and holds every
    // pixel they changed: none where a layer draws as it likes, or glyphs, which overhang the
    // bounds their runs report, were drawn. A turning ring changes what its arc covers, not the
    // glyphs' reach around its box.
    std::optional<QRectF> drawn;
};

} // namespace toolkit
