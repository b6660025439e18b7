#pragma once

#include "toolkit/animation/curve.h"

namespace toolkit {

// A curve that holds 0 until `begin`, runs `curve` between `begin` and `end` and holds 1 after:
// the inner curve sees (t − begin) / (end − begin) clamped to [0, 1].
class Interval final : public Curve {
public:
    // `curve` must outlive the interval; the named curves live for the process.
    Interval(double begin, double end, const Curve& curve);

protected:
    [[nodiscard]] double transformInternal(double t) const override;

private:
    double m_begin;
    double m_end;
    const Curve& m_curve;
};

} // namespace toolkit
