#pragma once

#include "toolkit/rendering/render_box.h"

namespace toolkit::testing {

// A leaf with a preferred size (kept within its constraints) and an optional baseline; its
// intrinsic sizes are the preferred size. Claims hits anywhere in its box.
class FixedBox final : public RenderBox {
public:
    explicit FixedBox(QSizeF preferred, std::optional<double> baseline = std::nullopt)
        : m_preferred(preferred), m_baseline(baseline)
    {}

    [[nodiscard]] QRectF rect() const { return {parentData()->offset, size()}; }

protected:
    QSizeF computeDryLayout(const BoxConstraints& constraints) override
    {
        return constraints.constrain(m_preferred);
    }
    double computeMinIntrinsicWidth(double) override { return m_preferred.width(); }
    double computeMaxIntrinsicWidth(double) override { return m_preferred.width(); }
    double computeMinIntrinsicHeight(double) override { return m_preferred.height(); }
    double computeMaxIntrinsicHeight(double) override { return m_preferred.height(); }
    std::optional<double> computeDistanceToBaseline() override { return m_baseline; }
    bool hitTestSelf(QPointF) override { return true; }

private:
    QSizeF m_preferred;
    std::optional<double> m_baseline;
};

} // namespace toolkit::testing
