#pragma once

#include "toolkit/painting/rasterised_when.h"
#include "toolkit/rendering/render_proxy_box.h"

#include <QImage>

namespace toolkit {

// Keeps its subtree's painting in a layer of its own, so that the subtree and its surroundings
// repaint independently. Boxes that paint over their own subtree and snapshot the result derive
// from it.
class RenderRepaintBoundary : public RenderProxyBox {
public:
    [[nodiscard]] bool isRepaintBoundary() const override { return true; }
    // The subtree's last painted picture at a device pixel ratio, on a transparent background,
    // with the box's top left at the image's origin; null before the first paint.
    [[nodiscard]] QImage toImage(double devicePixelRatio) const;
};

// A repaint boundary whose subtree, while something above turns it (a card rocking in place),
// is drawn from an image of it, taken again only when the subtree repaints.
class RenderRasterisedBoundary final : public RenderRepaintBoundary {
public:
    explicit RenderRasterisedBoundary(RasterisedWhen when) : m_when(when) {}

    void setWhen(RasterisedWhen when);
    void paint(PaintingContext& context, QPointF offset) override;

private:
    RasterisedWhen m_when;
};

} // namespace toolkit
