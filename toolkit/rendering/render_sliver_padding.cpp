#include "toolkit/rendering/render_sliver_padding.h"

#include "toolkit/rendering/painting_context.h"

#include <algorithm>

namespace toolkit {

void RenderSliverPadding::setPadding(const EdgeInsets& padding)
{
    if (padding == m_padding)
        return;
    m_padding = padding;
    markNeedsLayout();
}

double RenderSliverPadding::before() const
{
    switch (constraints().axisDirection) {
    case AxisDirection::Down:
        return m_padding.top;
    case AxisDirection::Up:
        return m_padding.bottom;
    case AxisDirection::Right:
        return m_padding.left;
    case AxisDirection::Left:
        return m_padding.right;
    }
    return 0.0;
}

double RenderSliverPadding::after() const
{
    switch (constraints().axisDirection) {
    case AxisDirection::Down:
        return m_padding.bottom;
    case AxisDirection::Up:
        return m_padding.top;
    case AxisDirection::Right:
        return m_padding.right;
    case AxisDirection::Left:
        return m_padding.left;
    }
    return 0.0;
}

void RenderSliverPadding::performLayout()
{
    const SliverConstraints& c = constraints();
    const bool vertical = c.axis() == Axis::Vertical;
    const double crossPadding = vertical ? m_padding.horizontal() : m_padding.vertical();
    const double head = before();
    const double tail = after();
    const double headPaint = paintOffsetWithin(c, 0.0, head);
    const double headCache = cacheOffsetWithin(c, 0.0, head);
    if (!child()) {
        const double extent = head + tail;
        setGeometry(SliverGeometry::of(extent, paintOffsetWithin(c, 0.0, extent),
                                       cacheOffsetWithin(c, 0.0, extent), extent));
        return;
    }
    SliverConstraints inner = c;
    inner.scrollOffset = std::max(0.0, c.scrollOffset - head);
    inner.cacheOrigin = std::min(0.0, c.cacheOrigin + head);
    inner.precedingScrollExtent = c.precedingScrollExtent + head;
    inner.remainingPaintExtent = c.remainingPaintExtent - headPaint;
    inner.remainingCacheExtent = c.remainingCacheExtent - headCache;
    inner.crossAxisExtent = std::max(0.0, c.crossAxisExtent - crossPadding);
    child()->layout(inner, ParentUsesSize::Yes);
    const SliverGeometry& g = child()->geometry();
    if (g.scrollOffsetCorrection) {
        setGeometry(SliverGeometry::correction(*g.scrollOffsetCorrection));
        return;
    }
    const double tailPaint =
        paintOffsetWithin(c, head + g.scrollExtent, head + g.scrollExtent + tail);
    const double tailCache =
        cacheOffsetWithin(c, head + g.scrollExtent, head + g.scrollExtent + tail);
    SliverGeometry geometry;
    geometry.scrollExtent = head + g.scrollExtent + tail;
    geometry.paintExtent = std::min(headPaint + std::max(g.paintExtent, g.layoutExtent + tailPaint),
                                    c.remainingPaintExtent);
    geometry.layoutExtent = std::min(headPaint + g.layoutExtent + tailPaint, geometry.paintExtent);
    geometry.cacheExtent = std::min(headCache + g.cacheExtent + tailCache, c.remainingCacheExtent);
    geometry.maxPaintExtent = head + g.maxPaintExtent + tail;
    geometry.hitTestExtent =
        std::min(headPaint + g.hitTestExtent + tailPaint, geometry.paintExtent);
    geometry.visible = geometry.paintExtent > 0.0;
    geometry.hasVisualOverflow = g.hasVisualOverflow;
    setGeometry(geometry);

    const double crossStart = vertical ? m_padding.left : m_padding.top;
    const double along =
        isReversed(c.axisDirection) ? geometry.paintExtent - headPaint - g.paintExtent : headPaint;
    child()->parentData()->offset =
        vertical ? QPointF(crossStart, along) : QPointF(along, crossStart);
}

double RenderSliverPadding::childScrollOffset(const RenderObject&) const
{
    return before();
}

void RenderSliverPadding::paint(PaintingContext& context, QPointF offset)
{
    if (child() && child()->geometry().visible)
        context.paintChild(*child(), offset + child()->parentData()->offset);
}

bool RenderSliverPadding::hitTestChildren(HitTestResult& result, QPointF position)
{
    return child() && child()->geometry().visible &&
           child()->hitTest(result, position - child()->parentData()->offset);
}

} // namespace toolkit
