#pragma once

#include "toolkit/animation/curve.h"
#include "toolkit/scheduler/animation.h"

namespace toolkit {

// The parent's progress through an easing curve. While the parent runs in reverse the reverse
// curve applies, when one is given. The curves must outlive the animation.
class CurvedAnimation final : public DerivedAnimation<double> {
public:
    CurvedAnimation(Animation<double>& parent, const Curve& curve,
                    const Curve* reverseCurve = nullptr);

    [[nodiscard]] double value() const override;

private:
    const Curve& m_curve;
    const Curve* m_reverseCurve;
};

} // namespace toolkit
