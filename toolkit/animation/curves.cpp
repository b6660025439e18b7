#include "toolkit/animation/curves.h"

#include <cmath>
#include <numbers>

namespace toolkit::curves {
namespace {

class Linear final : public Curve {
protected:
    [[nodiscard]] double transformInternal(double t) const override { return t; }
};

// A sine of period 0.4 under an exponential decay, shifted so that it starts from 0: the swing
// after the first overshoot is a sixth of the one before.
class ElasticOut final : public Curve {
protected:
    [[nodiscard]] double transformInternal(double t) const override
    {
        constexpr double period = 0.4;
        return std::pow(2.0, -10.0 * t) *
                   std::sin((t - period / 4) * 2 * std::numbers::pi / period) +
               1.0;
    }
};

} // namespace

const Curve& linear()
{
    static const Linear curve;
    return curve;
}

const Curve& elasticOut()
{
    static const ElasticOut curve;
    return curve;
}

#define TOOLKIT_BEZIER(name, x1, y1, x2, y2)                                                       \
    const CubicBezier& name()                                                                      \
    {                                                                                              \
        static const CubicBezier curve(x1, y1, x2, y2);                                            \
        return curve;                                                                              \
    }

TOOLKIT_BEZIER(easeIn, 0.42, 0.0, 1.0, 1.0)
TOOLKIT_BEZIER(easeOut, 0.0, 0.0, 0.58, 1.0)
TOOLKIT_BEZIER(easeInOut, 0.42, 0.0, 0.58, 1.0)
TOOLKIT_BEZIER(easeInCubic, 0.55, 0.055, 0.675, 0.19)
TOOLKIT_BEZIER(easeOutCubic, 0.215, 0.61, 0.355, 1.0)
TOOLKIT_BEZIER(easeInOutCubic, 0.645, 0.045, 0.355, 1.0)
TOOLKIT_BEZIER(easeOutBack, 0.175, 0.885, 0.32, 1.275)
TOOLKIT_BEZIER(standardDecelerate, 0.0, 0.0, 0.0, 1.0)
TOOLKIT_BEZIER(standardAccelerate, 0.3, 0.0, 1.0, 1.0)
TOOLKIT_BEZIER(emphasizedDecelerate, 0.05, 0.7, 0.1, 1.0)
TOOLKIT_BEZIER(fastOutSlowIn, 0.4, 0.0, 0.2, 1.0)

#undef TOOLKIT_BEZIER

} // namespace toolkit::curves
