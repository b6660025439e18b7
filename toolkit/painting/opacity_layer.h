#pragma once

#include "toolkit/painting/layer.h"

namespace toolkit {

// Children composed as one group at an opacity, so overlapping children do not show through
// each other.
class OpacityLayer final : public ContainerLayer {
public:
    explicit OpacityLayer(double opacity) : m_opacity(opacity) {}

    [[nodiscard]] double opacity() const { return m_opacity; }
    void compose(QPainter& painter) const override;
    [[nodiscard]] LayerEffect effect() const override
    {
        LayerEffect effect;
        effect.opacity = m_opacity;
        return effect;
    }

private:
    double m_opacity;
};

} // namespace toolkit
