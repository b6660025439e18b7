#pragma once

#include "toolkit/painting/layer.h"

#include <QRectF>

namespace toolkit {

// Children composed as one group at an opacity, so overlapping children do not show through
// each other. `bounds` covers everything the children draw.
class OpacityLayer final : public ContainerLayer {
public:
    OpacityLayer(double opacity, QRectF bounds) : m_opacity(opacity), m_bounds(bounds) {}

    [[nodiscard]] double opacity() const { return m_opacity; }
    void compose(QPainter& painter) const override;

private:
    double m_opacity;
    QRectF m_bounds;
};

} // namespace toolkit
