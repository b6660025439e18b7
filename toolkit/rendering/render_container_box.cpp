/*
 * Holds an ordered list of child boxes and gives containers their shared child handling, while
 * sizing and placing are left to subclasses. List order is paint order, and hit testing walks it
 * backwards. Painting, hit testing and baselines all read the offsets in the children's parent
 * data, so layout must have set them first.
 */
#include "toolkit/rendering/render_container_box.h"

#include "toolkit/rendering/painting_context.h"

#include <algorithm>

namespace toolkit {

void RenderContainerBox::visitChildren(const std::function<void(RenderObject&)>& visitor)
{
    for (RenderBox* child : m_children)
        visitor(*child);
}

void RenderContainerBox::replaceChildren(const std::vector<RenderObject*>& nodes)
{
    const std::vector<RenderBox*> children = boxesOf(nodes);
    if (children == m_children)
        return;
    // Children found in both lists are neither dropped nor adopted, so they stay attached
    // throughout.
    for (RenderBox* child : m_children) {
        if (std::find(children.begin(), children.end(), child) == children.end())
            dropChild(*child);
    }
    // The new list is in place before any child is adopted; the old one is kept to tell which are
    // new.
    const std::vector<RenderBox*> previous = std::exchange(m_children, children);
    for (RenderBox* child : m_children) {
        if (std::find(previous.begin(), previous.end(), child) == previous.end())
            adoptChild(*child);
    }
    // A new order with the same children still changes layout and paint order.
    markNeedsLayout();
}

void RenderContainerBox::paint(PaintingContext& context, QPointF offset)
{
    for (RenderBox* child : m_children)
        context.paintChild(*child, offset + child->parentData()->offset);
}

bool RenderContainerBox::hitTestChildren(HitTestResult& result, QPointF position)
{
    // The last child painted lies on top, so it is asked first.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        if ((*it)->hitTest(result, position - (*it)->parentData()->offset))
            return true;
    }
    return false;
}

std::optional<double> RenderContainerBox::highestChildBaseline() const
{
    std::optional<double> result;
    for (RenderBox* child : m_children) {
        if (const auto baseline = child->distanceToBaseline()) {
            // Baselines are measured from each child's own top: 12 in a child placed at y 10
            // counts as 22 and beats 30 in one at y 0.
            const double placed = *baseline + child->parentData()->offset.y();
            result = result ? std::min(*result, placed) : placed;
        }
    }
    return result;
}

} // namespace toolkit
