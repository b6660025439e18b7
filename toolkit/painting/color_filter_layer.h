#pragma once

#include "toolkit/painting/color_matrix.h"
#include "toolkit/painting/layer.h"

namespace toolkit {

// Children composed as a group whose colours pass through a colour matrix.
class ColorFilterLayer final : public ContainerLayer {
public:
    explicit ColorFilterLayer(ColorMatrix matrix) : m_matrix(matrix) {}

    [[nodiscard]] const ColorMatrix& matrix() const { return m_matrix; }
    void compose(QPainter& painter) const override;
    [[nodiscard]] bool composesAsOneGroup(const QPainter&) const override { return true; }
    [[nodiscard]] LayerEffect effect() const override
    {
        LayerEffect effect;
        effect.colorMatrix = m_matrix;
        return effect;
    }

private:
    ColorMatrix m_matrix;
};

} // namespace toolkit
