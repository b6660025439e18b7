#pragma once

#include "toolkit/host/headless_view.h"
#include "toolkit/painting/asset_image_cache.h"
#include "toolkit/rendering/render_image.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include <cmath>
#include <vector>

namespace test_support {

// A picture the view lays out, with its bounds in view coordinates.
struct ShownImage {
    QString asset;
    QRectF bounds;
};

inline void collectShownImages(toolkit::RenderObject& at, std::vector<ShownImage>& found)
{
    if (auto* image = dynamic_cast<toolkit::RenderImage*>(&at))
        found.push_back({image->asset(),
                         image->transformTo(nullptr).mapRect(QRectF(QPointF(), image->size()))});
    at.visitChildren([&found](toolkit::RenderObject& child) { collectShownImages(child, found); });
}

// Every laid-out picture of the view, in paint order.
[[nodiscard]] inline std::vector<ShownImage> shownImages(toolkit::HeadlessView& view)
{
    std::vector<ShownImage> found;
    collectShownImages(view.root().renderView(), found);
    return found;
}

[[nodiscard]] inline bool closeColors(const QColor& left, const QColor& right)
{
    return std::abs(left.red() - right.red()) <= 12 &&
           std::abs(left.green() - right.green()) <= 12 &&
           std::abs(left.blue() - right.blue()) <= 12;
}

// Whether a frame rendered at one device pixel per point shows the asset's own pixels where the
// picture lies: probes at a few opaque points of the asset drawn alone at the same size.
[[nodiscard]] inline bool showsTheAssetsPixels(const QImage& frame, const ShownImage& shown)
{
    const QImage expected =
        toolkit::AssetImageCache::shared().image(shown.asset, shown.bounds.size(), 1.0);
    if (expected.isNull())
        return false;
    int compared = 0;
    for (const QPointF share :
         {QPointF(0.5, 0.15), QPointF(0.2, 0.5), QPointF(0.5, 0.5), QPointF(0.5, 0.9)}) {
        const QPoint local(int(share.x() * expected.width()), int(share.y() * expected.height()));
        const QColor want = expected.pixelColor(local);
        // Only flat parts are compared: an edge may fall half a pixel apart in the frame.
        bool flat = want.alpha() >= 250;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            flat = flat && expected.rect().contains(local + step) &&
                   closeColors(expected.pixelColor(local + step), want);
        if (!flat)
            continue;
        const QPointF centre = shown.bounds.topLeft() + QPointF(local) + QPointF(0.5, 0.5);
        const QColor got =
            frame.pixelColor(int(std::floor(centre.x())), int(std::floor(centre.y())));
        if (!closeColors(got, want))
            return false;
        ++compared;
    }
    return compared > 0;
}

} // namespace test_support
