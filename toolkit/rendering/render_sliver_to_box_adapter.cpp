#include "toolkit/rendering/render_sliver_to_box_adapter.h"

#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_box.h"

#include <cassert>

namespace toolkit {

void RenderSliverToBoxAdapter::visitChildren(const std::function<void(RenderObject&)>& visitor)
{
    if (m_child)
        visitor(*m_child);
}

void RenderSliverToBoxAdapter::replaceChildren(const std::vector<RenderObject*>& children)
{
    assert(children.size() <= 1);
    auto* child = children.empty() ? nullptr : dynamic_cast<RenderBox*>(children.front());
    assert((children.empty() || child) && "a box adapter holds a box");
    if (child == m_child)
        return;
    if (m_child)
        dropChild(*m_child);
    m_child = child;
    if (m_child)
        adoptChild(*m_child);
}

void RenderSliverToBoxAdapter::performLayout()
{
    if (!m_child) {
        setGeometry({});
        return;
    }
    const SliverConstraints& c = constraints();
    m_child->layout(c.asBoxConstraints(), ParentUsesSize::Yes);
    const double extent = mainAxisExtentOf(*m_child);
    setGeometry(SliverGeometry::of(extent, paintOffsetWithin(c, 0.0, extent),
                                   cacheOffsetWithin(c, 0.0, extent), extent,
                                   extent > c.remainingPaintExtent || c.scrollOffset > 0.0));
    placeChild(*m_child, -c.scrollOffset);
}

void RenderSliverToBoxAdapter::paint(PaintingContext& context, QPointF offset)
{
    if (m_child && geometry().visible)
        context.paintChild(*m_child, offset + m_child->parentData()->offset);
}

bool RenderSliverToBoxAdapter::hitTestChildren(HitTestResult& result, QPointF position)
{
    return m_child && m_child->hitTest(result, position - m_child->parentData()->offset);
}

} // namespace toolkit
