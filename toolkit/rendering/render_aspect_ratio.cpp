/*
 * Derives a size from the constraints and the ratio alone, then forces the child to it. The child
 * has no say in the size, so dry layout needs no child and real layout sets the size before laying
 * the child out. The child is consulted just for intrinsic sizes, when the given extent is not
 * finite.
 */
#include "toolkit/rendering/render_aspect_ratio.h"

#include <cassert>
#include <cmath>

namespace toolkit {

RenderAspectRatio::RenderAspectRatio(double ratio) : m_ratio(ratio)
{
    assert(std::isfinite(ratio) && ratio > 0);
}

void RenderAspectRatio::setAspectRatio(double ratio)
{
    assert(std::isfinite(ratio) && ratio > 0);
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    markNeedsLayout();
}

QSizeF RenderAspectRatio::sizeFor(const BoxConstraints& constraints) const
{
    // Tight constraints allow one size, so the ratio gives way.
    if (constraints.isTight())
        return constraints.smallest();
    double width = constraints.maxWidth;
    double height = 0;
    if (std::isfinite(width)) {
        height = width / m_ratio;
    } else {
        // Unbounded both ways there is no size to take; the smallest allowed is the only sane one.
        assert(std::isfinite(constraints.maxHeight) && "an aspect ratio needs a bounded side");
        // Reached where asserts are compiled out; without it the size would be computed from
        // infinity.
        if (!std::isfinite(constraints.maxHeight))
            return constraints.smallest();
        height = constraints.maxHeight;
        width = height * m_ratio;
    }
    // Within the constraints, keeping the ratio for as long as they allow.
    if (width > constraints.maxWidth) {
        width = constraints.maxWidth;
        height = width / m_ratio;
    }
    // Each correction recomputes the other side. With ratio 2 and maxima of 300 by 100, the width
    // of 300 gives height 150, which is cut to 100 and makes the width 200.
    if (height > constraints.maxHeight) {
        height = constraints.maxHeight;
        width = height * m_ratio;
    }
    if (width < constraints.minWidth) {
        width = constraints.minWidth;
        height = width / m_ratio;
    }
    // Raising a side to its minimum can push the other past its maximum. With ratio 2, width 0 to
    // 100 and height 80 to 200, 100 by 50 becomes 160 by 80, and the final constrain returns 100
    // by 80, giving up the ratio.
    if (height < constraints.minHeight) {
        height = constraints.minHeight;
        width = height * m_ratio;
    }
    return constraints.constrain({width, height});
}

QSizeF RenderAspectRatio::computeDryLayout(const BoxConstraints& constraints)
{
    return sizeFor(constraints);
}

void RenderAspectRatio::performLayout()
{
    setSize(sizeFor(constraints()));
    if (child())
        child()->layout(BoxConstraints::tight(size()));
}

double RenderAspectRatio::computeMinIntrinsicWidth(double height)
{
    // A height of 50 at ratio 2 answers 100 without asking the child.
    if (std::isfinite(height))
        return height * m_ratio;
    return RenderProxyBox::computeMinIntrinsicWidth(height);
}

double RenderAspectRatio::computeMaxIntrinsicWidth(double height)
{
    if (std::isfinite(height))
        return height * m_ratio;
    return RenderProxyBox::computeMaxIntrinsicWidth(height);
}

double RenderAspectRatio::computeMinIntrinsicHeight(double width)
{
    if (std::isfinite(width))
        return width / m_ratio;
    return RenderProxyBox::computeMinIntrinsicHeight(width);
}

double RenderAspectRatio::computeMaxIntrinsicHeight(double width)
{
    if (std::isfinite(width))
        return width / m_ratio;
    return RenderProxyBox::computeMaxIntrinsicHeight(width);
}

} // namespace toolkit
