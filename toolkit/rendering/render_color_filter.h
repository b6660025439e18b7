#pragma once

#include "toolkit/painting/color_matrix.h"
#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

// Paints its child through a colour matrix.
class RenderColorFilter final : public RenderProxyBox {
public:
    explicit RenderColorFilter(ColorMatrix matrix) : m_matrix(matrix) {}

    void setMatrix(const ColorMatrix& matrix);
    void paint(PaintingContext& context, QPointF offset) override;

private:
    ColorMatrix m_matrix;
};

} // namespace toolkit
