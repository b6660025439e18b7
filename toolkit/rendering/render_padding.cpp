/*
 * Shrinks the constraints by the insets for the child, then adds the insets back to the child's
 * size to get its own. The intrinsic queries do the same along one axis at a time. The child's
 * offset is set during layout and used by the shifted base for painting and hit testing.
 */
#include "toolkit/rendering/render_padding.h"

#include <algorithm>

namespace toolkit {

void RenderPadding::setPadding(EdgeInsets padding)
{
    if (padding == m_padding)
        return;
    m_padding = padding;
    markNeedsLayout();
}

QSizeF RenderPadding::computeDryLayout(const BoxConstraints& constraints)
{
    const QSizeF inner =
        child() ? child()->dryLayout(constraints.deflate(m_padding)) : QSizeF(0, 0);
    // Must agree with performLayout. If the insets alone exceed the maximum, the sum is cut back
    // to what the constraints allow.
    return constraints.constrain(
        {inner.width() + m_padding.horizontal(), inner.height() + m_padding.vertical()});
}

void RenderPadding::performLayout()
{
    QSizeF inner(0, 0);
    if (child()) {
        child()->layout(constraints().deflate(m_padding), ParentUsesSize::Yes);
        inner = child()->size();
        setChildOffset({m_padding.left, m_padding.top});
    }
    setSize(constraints().constrain(
        {inner.width() + m_padding.horizontal(), inner.height() + m_padding.vertical()}));
}

double RenderPadding::computeMinIntrinsicWidth(double height)
{
    // With a height of 10 and vertical insets totalling 16, the child is asked about 0 rather than
    // -6.
    const double inner = std::max(0.0, height - m_padding.vertical());
    return m_padding.horizontal() + (child() ? child()->minIntrinsicWidth(inner) : 0.0);
}

double RenderPadding::computeMaxIntrinsicWidth(double height)
{
    const double inner = std::max(0.0, height - m_padding.vertical());
    return m_padding.horizontal() + (child() ? child()->maxIntrinsicWidth(inner) : 0.0);
}

double RenderPadding::computeMinIntrinsicHeight(double width)
{
    const double inner = std::max(0.0, width - m_padding.horizontal());
    return m_padding.vertical() + (child() ? child()->minIntrinsicHeight(inner) : 0.0);
}

double RenderPadding::computeMaxIntrinsicHeight(double width)
{
    const double inner = std::max(0.0, width - m_padding.horizontal());
    return m_padding.vertical() + (child() ? child()->maxIntrinsicHeight(inner) : 0.0);
}

} // namespace toolkit
