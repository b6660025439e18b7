#pragma once

#include "toolkit/painting/color.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <optional>

namespace lumiq {

// Where a pane finds its slice of a backdrop image: an image pixel (X, Y) maps to the pane-local
// offset (X × e + c, Y × f + d); `bounds` is the slot in image pixels, already inset by half a
// pixel so that bilinear sampling never reads a neighbouring slot.
struct BackdropSlot {
    double c = 0.0;
    double d = 0.0;
    double e = 1.0;
    double f = 1.0;
    QRectF bounds;

    // The slot's image rectangle behind a pane of the size.
    [[nodiscard]] QRectF sourceFor(QSizeF pane) const
    {
        return {-c / e, -d / f, pane.width() / e, pane.height() / f};
    }

    bool operator==(const BackdropSlot&) const = default;
};

// What a host hands a glass layer for one capture pass: the backdrop image of the layer's depth
// level, the layer's slots in it and how the glass is to be laid over what lies beneath.
struct GlassBackdrop {
    QImage image;
    BackdropSlot main;
    // 1 ÷ (device pixel ratio × the pane's scale on screen).
    double pixelScale = 1.0;
    // The main capture's blur before compensation, image pixels.
    double baseSigma = 0.0;
    // The second, more blurred capture and its weight, when the style asks for one.
    std::optional<BackdropSlot> haze;
    double hazeWeight = 0.0;
    // A covering veil folded out of the capture, to be laid over it.
    toolkit::Color veil;
    // Source-over where the pane is composed straight onto the host's content; source where it
    // lies inside a group of its own, whose pixels the glass replaces.
    QPainter::CompositionMode blend = QPainter::CompositionMode_SourceOver;
};

} // namespace lumiq
