#pragma once

#include "toolkit/animation/curve.h"

namespace toolkit {

// A cubic Bézier easing curve from (0, 0) to (1, 1) with control points (x1, y1) and (x2, y2).
// x1 and x2 lie in [0, 1], so the curve is a function of x.
class CubicBezier final : public Curve {
public:
    constexpr CubicBezier(double x1, double y1, double x2, double y2)
        : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2)
    {}

    [[nodiscard]] double x1() const { return m_x1; }
    [[nodiscard]] double y1() const { return m_y1; }
    [[nodiscard]] double x2() const { return m_x2; }
    [[nodiscard]] double y2() const { return m_y2; }

protected:
    [[nodiscard]] double transformInternal(double t) const override;

private:
    double m_x1;
    double m_y1;
    double m_x2;
    double m_y2;
};

} // namespace toolkit
