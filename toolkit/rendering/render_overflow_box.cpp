/*
 * The box settles its own size from the constraints alone, so the child's size affects only where
 * the child is placed.
 */
#include "toolkit/rendering/render_overflow_box.h"

namespace toolkit {

void RenderOverflowBox::setAlignment(Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    markNeedsLayout();
}

QSizeF RenderOverflowBox::computeDryLayout(const BoxConstraints& constraints)
{
    return constraints.smallest();
}

void RenderOverflowBox::performLayout()
{
    setSize(constraints().smallest());
    if (!child())
        return;
    child()->layout(BoxConstraints{}, ParentUsesSize::Yes);
    // Needs both sizes, so it must follow setSize and the child's layout.
    setChildOffset(m_alignment.inscribe(size(), child()->size()));
}

} // namespace toolkit
