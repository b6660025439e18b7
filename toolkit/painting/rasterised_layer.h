#pragma once

#include "toolkit/painting/layer.h"
#include "toolkit/painting/rasterised_when.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <memory>
#include <mutex>
#include <vector>

namespace toolkit {

// Children that, composed under a rotation or a skew, are drawn from an image of themselves
// taken once at the device's scale: replaying their paths, text and shadows through a turn costs
// many times more than resampling their pixels. The image is taken again only when a layer below
// changes (another picture, a moved boundary) or the scale does. Children that draw in ways the
// layer cannot see change (a backdrop read, a layer that paints as it likes), or an image too
// large, compose live, as they do under any transform that keeps the axes unless `RasterisedWhen`
// asks for the image there too.
class RasterisedLayer final : public ContainerLayer {
public:
    explicit RasterisedLayer(RasterisedWhen when = RasterisedWhen::Turned) : m_when(when) {}

    void compose(QPainter& painter) const override;

private:
    struct Seen {
        std::shared_ptr<const Layer> layer;
        QPointF offset;
        bool operator==(const Seen&) const = default;
    };

    // Every layer below, in order, with the offsets boundaries were placed at.
    void see(std::vector<Seen>& seen) const;
    void rasterise(const QPainter& painter, const QRectF& reach, double scale) const;
    // Draws `source` of `image` 1:1 with its top left on the whole device pixel nearest `at`.
    static void drawOnWholePixels(QPainter& painter, QPointF at, const QImage& image,
                                  const QRect& source);
    // The image resampled at `scale`, kept while that scale holds.
    void resampleAt(double scale) const;

    RasterisedWhen m_when;

    mutable std::mutex m_mutex;
    // Holds the layers it was taken from alive, so that no new layer can meet their addresses.
    mutable std::vector<Seen> m_taken;
    mutable double m_scale = 0;
    mutable QImage m_pixels;
    // The image's top left, in device pixels of the unturned layer.
    mutable QPoint m_origin;
    // What of the image is drawn: all but the clear rows and columns around it.
    mutable QRect m_lit;
    // The device scale of the last compose, to tell a scale that holds from one that changes.
    mutable double m_lastScale = 0;
    // The lit part of the image resampled at a scale that holds, its top left in device pixels
    // of the unturned layer at that scale; null when there is none.
    mutable QImage m_resampled;
    mutable double m_resampledScale = 0;
    mutable QPoint m_resampledOrigin;
};

} // namespace toolkit
