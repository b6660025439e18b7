#pragma once

#include "toolkit/scheduler/animation.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace toolkit {

[[nodiscard]] inline double lerpValue(double a, double b, double t)
{
    return a + (b - a) * t;
}
[[nodiscard]] inline QPointF lerpValue(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}
[[nodiscard]] inline QSizeF lerpValue(QSizeF a, QSizeF b, double t)
{
    return a + (b - a) * t;
}
[[nodiscard]] inline QRectF lerpValue(const QRectF& a, const QRectF& b, double t)
{
    return {lerpValue(a.topLeft(), b.topLeft(), t), lerpValue(a.size(), b.size(), t)};
}

// A linear mapping of progress t onto [begin, end]; T provides lerpValue(a, b, t), found by
// argument-dependent lookup or declared above.
template <typename T>
struct Tween {
    T begin;
    T end;

    [[nodiscard]] T transform(double t) const
    {
        if (t == 0.0)
            return begin;
        if (t == 1.0)
            return end;
        return lerpValue(begin, end, t);
    }
};

// The tween's value at the parent's progress.
template <typename T>
class TweenAnimation final : public DerivedAnimation<T> {
public:
    TweenAnimation(Animation<double>& parent, Tween<T> tween)
        : DerivedAnimation<T>(parent), m_tween(std::move(tween))
    {}

    [[nodiscard]] T value() const override { return m_tween.transform(this->parent().value()); }

private:
    Tween<T> m_tween;
};

} // namespace toolkit
