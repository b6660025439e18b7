/*
 * Holds one child slot: a new child replaces the old one, which is dropped before the newcomer is
 * adopted, and a list of replacements counts by its first box.
 */
#include "toolkit/rendering/render_single_child_box.h"

namespace toolkit {

void RenderSingleChildBox::setChild(RenderBox* child)
{
    if (child == m_child)
        return;
    if (m_child)
        dropChild(*m_child);
    m_child = child;
    if (m_child)
        adoptChild(*m_child);
}

void RenderSingleChildBox::visitChildren(const std::function<void(RenderObject&)>& visitor)
{
    if (m_child)
        visitor(*m_child);
}

void RenderSingleChildBox::replaceChildren(const std::vector<RenderObject*>& children)
{
    setChild(children.empty() ? nullptr : boxesOf(children).front());
}

} // namespace toolkit
