/*
 * Lays the popup out under the placer's constraints, then lets the placer position it; the
 * position depends on the child's measured size, so the order is fixed.
 */
#include "lumiq_ui/popup/popup_layout.h"

namespace lumiq {

void RenderPopupLayout::setPlacer(PopupPlacer placer)
{
    // Compared before the move, while the old placer is still there to compare with.
    const bool moved = placer.differsFrom(m_placer);
    m_placer = std::move(placer);
    if (moved)
        markNeedsLayout();
}

void RenderPopupLayout::performLayout()
{
    setSize(constraints().biggest());
    if (!child())
        return;
    child()->layout(m_placer.childConstraints(constraints()), toolkit::ParentUsesSize::Yes);
    setChildOffset(m_placer.place(size(), child()->size()));
}

std::unique_ptr<toolkit::RenderBox> PopupLayout::createRenderBox(toolkit::BuildContext&) const
{
    return std::make_unique<RenderPopupLayout>(m_placer);
}

void PopupLayout::updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const
{
    static_cast<RenderPopupLayout&>(box).setPlacer(m_placer);
}

} // namespace lumiq
