#pragma once

#include "toolkit/painting/layer.h"

#include <QPainterPath>

namespace toolkit {

enum class ClipBehavior { None, HardEdge, AntiAlias };

// Children clipped to a path. A hard edge clips whole pixels; anti-aliasing composes the
// children as a group and masks it with the smoothly filled path.
class ClipPathLayer final : public ContainerLayer {
public:
    ClipPathLayer(QPainterPath path, ClipBehavior behavior)
        : m_path(std::move(path)), m_behavior(behavior)
    {}

    [[nodiscard]] const QPainterPath& path() const { return m_path; }
    void compose(QPainter& painter) const override;

private:
    QPainterPath m_path;
    ClipBehavior m_behavior;
};

} // namespace toolkit
