#pragma once

#include "toolkit/painting/color_matrix.h"
#include "toolkit/painting/layer.h"

namespace toolkit {

// Children composed as a group whose colours pass through a colour matrix.
class ColorFilterLayer final : public ContainerLayer {
public:
    explicit ColorFilterLayer(ColorMatrix matrix) : m_matrix(matrix) {}

    void compose(QPainter& painter) const override;

private:
    ColorMatrix m_matrix;
};

} // namespace toolkit
