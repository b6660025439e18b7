/*
 * Sizes a box around its child and then places the child inside it. Dry and real layout both end
 * in sizeFor, so the two agree as long as the child's dry size matches its laid-out size. A change
 * of alignment asks for layout, not just paint, because the child's offset is worked out in
 * performLayout.
 */
#include "toolkit/rendering/render_align.h"

namespace toolkit {

void RenderAlign::setAlignment(Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    markNeedsLayout();
}

void RenderAlign::setFactors(std::optional<double> widthFactor, std::optional<double> heightFactor)
{
    if (widthFactor == m_widthFactor && heightFactor == m_heightFactor)
        return;
    m_widthFactor = widthFactor;
    m_heightFactor = heightFactor;
    markNeedsLayout();
}

QSizeF RenderAlign::sizeFor(const BoxConstraints& constraints, QSizeF childSize) const
{
    // A dimension shrinks to the child if it has a factor or no bound; otherwise it asks for
    // infinity and constrain cuts that to the maximum. With a maximum width of 300 and a child 50
    // wide, no factor gives 300, a factor of 2 gives 100 and a factor of 8 gives 300, not 400.
    const bool shrinkWidth = m_widthFactor || !constraints.hasBoundedWidth();
    const bool shrinkHeight = m_heightFactor || !constraints.hasBoundedHeight();
    return constraints.constrain(
        {shrinkWidth ? childSize.width() * m_widthFactor.value_or(1.0) : kInfinity,
         shrinkHeight ? childSize.height() * m_heightFactor.value_or(1.0) : kInfinity});
}

QSizeF RenderAlign::computeDryLayout(const BoxConstraints& constraints)
{
    const QSizeF childSize = child() ? child()->dryLayout(constraints.loosen()) : QSizeF(0, 0);
    return sizeFor(constraints, childSize);
}

void RenderAlign::performLayout()
{
    QSizeF childSize(0, 0);
    if (child()) {
        // Loosened constraints let the child be smaller than this box, and its size is read back
        // below, hence ParentUsesSize::Yes.
        child()->layout(constraints().loosen(), ParentUsesSize::Yes);
        childSize = child()->size();
    }
    setSize(sizeFor(constraints(), childSize));
    // Needs the final size, so it comes after setSize.
    setChildOffset(m_alignment.inscribe(size(), childSize));
}

double RenderAlign::computeMinIntrinsicWidth(double height)
{
    // The factor scales the child's answer, not the height it is asked about.
    return child() ? child()->minIntrinsicWidth(height) * m_widthFactor.value_or(1.0) : 0.0;
}

double RenderAlign::computeMaxIntrinsicWidth(double height)
{
    return child() ? child()->maxIntrinsicWidth(height) * m_widthFactor.value_or(1.0) : 0.0;
}

double RenderAlign::computeMinIntrinsicHeight(double width)
{
    return child() ? child()->minIntrinsicHeight(width) * m_heightFactor.value_or(1.0) : 0.0;
}

double RenderAlign::computeMaxIntrinsicHeight(double width)
{
    return child() ? child()->maxIntrinsicHeight(width) * m_heightFactor.value_or(1.0) : 0.0;
}

} // namespace toolkit
