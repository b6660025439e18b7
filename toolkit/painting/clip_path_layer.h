#pragma once

#include "toolkit/painting/clip_behavior.h"
#include "toolkit/painting/kept_mask.h"
#include "toolkit/painting/layer.h"

#include <QPainterPath>
#include <QTransform>

namespace toolkit {

// Children clipped to a path. A hard edge clips whole pixels; anti-aliasing (with or without a
// saved layer) composes the children as a group and masks it with the smoothly filled path.
class ClipPathLayer final : public ContainerLayer {
public:
    ClipPathLayer(QPainterPath path, ClipBehavior behavior)
        : m_path(std::move(path)), m_behavior(behavior)
    {}

    [[nodiscard]] const QPainterPath& path() const { return m_path; }
    [[nodiscard]] ClipBehavior behavior() const { return m_behavior; }
    void compose(QPainter& painter) const override;
    [[nodiscard]] bool composesAsOneGroup(const QPainter& painter) const override;
    [[nodiscard]] std::optional<LayerClip> clip() const override
    {
        return LayerClip{m_path, m_behavior};
    }

private:
    // Whether the children draw only well inside the path (and the painter's clip) and only
    // source-over: the clip then changes no pixel, and they are composed without a group of
    // their own.
    [[nodiscard]] bool holdsItsChildren(const QPainter& painter) const;
    // The device pixels across which the children may be composed straight onto the painter:
    // the rows the path spans whole, where they first paint opaquely; none where that cannot be
    // told to draw the same pixels.
    [[nodiscard]] std::optional<QRect> inPlacePixels(const QPainter& painter) const;
    // Composes the children straight onto the painter across those pixels, and through the
    // smooth mask only above and below.
    void composeMostlyInPlace(QPainter& painter, const QRect& middle) const;
    // Composes the children into a group and keeps of it what the smooth mask keeps.
    void composeMasked(QPainter& painter) const;

    QPainterPath m_path;
    ClipBehavior m_behavior;
    KeptMask m_mask;
};

} // namespace toolkit
