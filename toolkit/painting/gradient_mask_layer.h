#pragma once

#include "toolkit/painting/gradient.h"
#include "toolkit/painting/kept_mask.h"
#include "toolkit/painting/layer.h"

#include <QRectF>

namespace toolkit {

// Children composed as a group whose alpha is multiplied by a linear gradient's over a
// rectangle (destination-in): where the gradient is transparent the children vanish, and
// nothing of them shows outside the rectangle.
class GradientMaskLayer final : public ContainerLayer {
public:
    GradientMaskLayer(QRectF rect, LinearGradient gradient)
        : m_rect(rect), m_gradient(std::move(gradient))
    {}

    [[nodiscard]] const QRectF& rect() const { return m_rect; }
    [[nodiscard]] const LinearGradient& gradient() const { return m_gradient; }
    void compose(QPainter& painter) const override;
    [[nodiscard]] bool isolatesBackdrop() const override { return true; }

private:
    void composeMasked(QPainter& painter) const;

    QRectF m_rect;
    LinearGradient m_gradient;
    KeptMask m_mask;
};

} // namespace toolkit
