#include "toolkit/rendering/render_sliver_to_box_adapter.h"

#include "toolkit/rendering/painting_context.h"

namespace toolkit {

void RenderSliverToBoxAdapter::performLayout()
{
    if (!child()) {
        setGeometry({});
        return;
    }
    const SliverConstraints& c = constraints();
    child()->layout(c.asBoxConstraints(), ParentUsesSize::Yes);
    const double extent = mainAxisExtentOf(*child());
    setGeometry(SliverGeometry::of(extent, paintOffsetWithin(c, 0.0, extent),
                                   cacheOffsetWithin(c, 0.0, extent), extent,
                                   extent > c.remainingPaintExtent || c.scrollOffset > 0.0));
    placeChild(*child(), -c.scrollOffset);
}

void RenderSliverToBoxAdapter::paint(PaintingContext& context, QPointF offset)
{
    if (child() && geometry().visible)
        context.paintChild(*child(), offset + child()->parentData()->offset);
}

bool RenderSliverToBoxAdapter::hitTestChildren(HitTestResult& result, QPointF position)
{
    return child() && child()->hitTest(result, position - child()->parentData()->offset);
}

} // namespace toolkit
