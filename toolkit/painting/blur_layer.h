#pragma once

#include "toolkit/painting/layer.h"

#include <QRectF>

namespace toolkit {

// Children composed as one group and blurred with a Gaussian of `sigma` logical pixels (scaled
// to the target's pixels). The group covers the given bounds grown by three sigmas, so that the
// blur spreads past the edges of what it blurs instead of being cut there.
class BlurLayer final : public ContainerLayer {
public:
    BlurLayer(double sigma, QRectF bounds) : m_sigma(sigma), m_bounds(bounds) {}

    [[nodiscard]] double sigma() const { return m_sigma; }
    void compose(QPainter& painter) const override;
    [[nodiscard]] bool composesAsOneGroup(const QPainter&) const override { return m_sigma > 0.0; }
    [[nodiscard]] LayerEffect effect() const override
    {
        LayerEffect effect;
        effect.blurSigma = m_sigma;
        return effect;
    }

private:
    double m_sigma;
    QRectF m_bounds;
};

} // namespace toolkit
