#pragma once

#include "toolkit/painting/color_matrix.h"
#include "toolkit/painting/layer.h"

#include <QRectF>

namespace toolkit {

// Children composed as a group whose colours pass through a colour matrix.
class ColorFilterLayer final : public ContainerLayer {
public:
    ColorFilterLayer(ColorMatrix matrix, QRectF bounds) : m_matrix(matrix), m_bounds(bounds) {}

    void compose(QPainter& painter) const override;

private:
    ColorMatrix m_matrix;
    QRectF m_bounds;
};

} // namespace toolkit
