#pragma once

#include "toolkit/scheduler/animation.h"

namespace toolkit {
class Curve;
}

namespace lumiq {

// How a curve applies to a parent running in reverse.
enum class ReverseCurve {
    // The reverse curve maps t as it is.
    AsGiven,
    // The reverse curve is flipped about the centre, 1 − c(1 − t), so that an accelerating
    // curve speeds up as the value falls.
    Flipped,
};

// The parent's progress through an easing curve, with the curve chosen when the parent starts
// from rest and kept until it rests again: an animation turned around half way continues on the
// curve it started with instead of jumping onto the other one. The parent and the curves must
// outlive it.
class RestCurvedAnimation final : public toolkit::DerivedAnimation<double> {
public:
    RestCurvedAnimation(toolkit::Animation<double>& parent, const toolkit::Curve& forward,
                        const toolkit::Curve& reverse, ReverseCurve reverseForm);
    ~RestCurvedAnimation() override;
    RestCurvedAnimation(const RestCurvedAnimation&) = delete;
    RestCurvedAnimation& operator=(const RestCurvedAnimation&) = delete;

    [[nodiscard]] double value() const override;

private:
    void statusChanged();

    toolkit::Animation<double>& m_parent;
    const toolkit::Curve& m_forward;
    const toolkit::Curve& m_reverse;
    ReverseCurve m_reverseForm;
    toolkit::AnimationStatus m_lastStatus;
    bool m_reversing = false;
    toolkit::ListenerId m_statusListener = 0;
};

} // namespace lumiq
