#pragma once

#include "toolkit/painting/layer.h"

#include <QPointF>

namespace toolkit {

// Children shifted by an offset. Repaint boundaries own one, so that moving a boundary only
// changes the offset and re-records nothing inside.
class OffsetLayer final : public ContainerLayer {
public:
    [[nodiscard]] QPointF offset() const { return m_offset; }
    void setOffset(QPointF offset) { m_offset = offset; }

    void compose(QPainter& painter) const override;
    [[nodiscard]] std::optional<QTransform> ownTransform() const override
    {
        return QTransform::fromTranslate(m_offset.x(), m_offset.y());
    }

private:
    QPointF m_offset;
};

} // namespace toolkit
