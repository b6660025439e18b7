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
    [[nodiscard]] std::optional<LayerClip> clip() const override
    {
        return LayerClip{m_path, m_behavior};
    }

private:
    // Whether the children draw only well inside the path and only source-over: the clip then
    // changes no pixel, and they are composed without a group of their own.
    [[nodiscard]] bool holdsItsChildren(const QTransform& device) const;

    QPainterPath m_path;
    ClipBehavior m_behavior;
    KeptMask m_mask;
};

} // namespace toolkit
