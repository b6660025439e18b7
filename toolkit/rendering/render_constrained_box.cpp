/*
 * Merges its own constraints into the parent's and passes the result to the child, whose size it
 * then takes over. Dry and real layout merge in the same way, so they must be changed together.
 */
#include "toolkit/rendering/render_constrained_box.h"

namespace toolkit {

void RenderConstrainedBox::setAdditionalConstraints(BoxConstraints additional)
{
    if (additional == m_additional)
        return;
    m_additional = additional;
    markNeedsLayout();
}

QSizeF RenderConstrainedBox::computeDryLayout(const BoxConstraints& constraints)
{
    // The parent's limits win: a tight width of 150 under a parent allowing 0 to 100 becomes 100.
    const BoxConstraints inner = constraints.enforce(m_additional);
    return child() ? child()->dryLayout(inner) : inner.constrain({0.0, 0.0});
}

void RenderConstrainedBox::performLayout()
{
    const BoxConstraints inner = constraints().enforce(m_additional);
    if (child()) {
        child()->layout(inner, ParentUsesSize::Yes);
        setSize(child()->size());
    } else {
        // Without a child the box takes the smallest size the merged constraints allow.
        setSize(inner.constrain({0.0, 0.0}));
    }
}

double RenderConstrainedBox::computeMinIntrinsicWidth(double height)
{
    // A tight width settles the answer without asking the child. Otherwise the child's answer is
    // clamped: 120 under a range of 0 to 80 gives 80.
    if (m_additional.hasTightWidth())
        return m_additional.minWidth;
    return m_additional.constrainWidth(RenderProxyBox::computeMinIntrinsicWidth(height));
}

double RenderConstrainedBox::computeMaxIntrinsicWidth(double height)
{
    if (m_additional.hasTightWidth())
        return m_additional.minWidth;
    return m_additional.constrainWidth(RenderProxyBox::computeMaxIntrinsicWidth(height));
}

double RenderConstrainedBox::computeMinIntrinsicHeight(double width)
{
    if (m_additional.hasTightHeight())
        return m_additional.minHeight;
    return m_additional.constrainHeight(RenderProxyBox::computeMinIntrinsicHeight(width));
}

double RenderConstrainedBox::computeMaxIntrinsicHeight(double width)
{
    if (m_additional.hasTightHeight())
        return m_additional.minHeight;
    return m_additional.constrainHeight(RenderProxyBox::computeMaxIntrinsicHeight(width));
}

} // namespace toolkit
