#pragma once

#include "toolkit/painting/layer.h"

#include <QPointF>

namespace lumiq {

// Children faded as one group at an alpha, shifted by an offset. Unlike an opacity layer it does
// not cut the glass inside it off from what lies beneath: the capture walk never makes it a
// boundary, so a pane that fades with its subtree keeps showing the whole backdrop, while the
// replay of what lies beneath still applies its opacity.
class LiquidGlassFadeLayer final : public toolkit::ContainerLayer {
public:
    [[nodiscard]] int alpha() const { return m_alpha; }
    void setAlpha(int alpha) { m_alpha = alpha; }
    [[nodiscard]] QPointF offset() const { return m_offset; }
    void setOffset(QPointF offset) { m_offset = offset; }

    void compose(QPainter& painter) const override;
    [[nodiscard]] std::optional<QTransform> ownTransform() const override;
    [[nodiscard]] toolkit::LayerEffect effect() const override;
    [[nodiscard]] bool isolatesBackdrop() const override { return false; }

private:
    int m_alpha = 255;
    QPointF m_offset;
};

} // namespace lumiq
