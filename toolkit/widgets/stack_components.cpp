/*
 * Carries component fields to the render side: Stack configures its own RenderStack, while
 * Positioned writes to the parent data on its child's box.
 */
#include "toolkit/widgets/stack_components.h"

namespace toolkit {

std::unique_ptr<RenderBox> Stack::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderStack>(m_alignment, m_fit);
}

void Stack::updateRenderBox(BuildContext&, RenderBox& box) const
{
    auto& stack = static_cast<RenderStack&>(box);
    stack.setAlignment(m_alignment);
    stack.setFit(m_fit);
}

bool Positioned::applyParentData(RenderBox& box) const
{
    auto& data = box.ensureParentData<StackParentData>();
    const Edges current{data.left, data.top, data.right, data.bottom, data.width, data.height};
    // Equal edges return false before any write. An empty left differs from 0.0, so clearing an
    // edge counts as a change.
    if (current == m_edges)
        return false;
    data.left = m_edges.left;
    data.top = m_edges.top;
    data.right = m_edges.right;
    data.bottom = m_edges.bottom;
    data.width = m_edges.width;
    data.height = m_edges.height;
    return true;
}

} // namespace toolkit
