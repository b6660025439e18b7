#include "toolkit/rendering/render_sliver_pinned_header.h"

#include "toolkit/rendering/painting_context.h"

#include <algorithm>

namespace toolkit {

void RenderSliverPinnedHeader::performLayout()
{
    if (!child()) {
        setGeometry({});
        return;
    }
    const SliverConstraints& c = constraints();
    child()->layout(c.asBoxConstraints(), ParentUsesSize::Yes);
    const double extent = mainAxisExtentOf(*child());
    // Only the part not yet scrolled past pushes the next sliver down; the rest of the box lies
    // over it. An earlier pinned header covers `overlap` of the leading edge, so this one shows
    // below it, and no further than the viewport reaches.
    const double room = std::max(0.0, c.remainingPaintExtent - c.overlap);
    SliverGeometry geometry;
    geometry.scrollExtent = extent;
    geometry.paintOrigin = c.overlap;
    geometry.paintExtent = std::min(extent, room);
    geometry.layoutExtent = std::min(paintOffsetWithin(c, 0.0, extent), geometry.paintExtent);
    geometry.maxPaintExtent = extent;
    geometry.hitTestExtent = geometry.paintExtent;
    geometry.cacheExtent = cacheOffsetWithin(c, 0.0, extent);
    geometry.visible = geometry.paintExtent > 0.0;
    geometry.hasVisualOverflow = extent > room;
    setGeometry(geometry);
    placeChild(*child(), 0.0);
}

void RenderSliverPinnedHeader::paint(PaintingContext& context, QPointF offset)
{
    if (child() && geometry().visible)
        context.paintChild(*child(), offset + child()->parentData()->offset);
}

bool RenderSliverPinnedHeader::hitTestChildren(HitTestResult& result, QPointF position)
{
    return child() && child()->hitTest(result, position - child()->parentData()->offset);
}

} // namespace toolkit
