/*
 * Runs layout for a stretch of scrolling content and answers, from the constraints and geometry it
 * stores, where that stretch paints and takes hits. A subclass has to set its geometry before it
 * places box children, since placement on a reversed axis reads the painted extent. The two static
 * helpers measure how much of a stretch falls in the painted or the cached window.
 */
#include "toolkit/rendering/render_sliver.h"

#include "toolkit/rendering/hit_test_result.h"
#include "toolkit/rendering/render_box.h"

#include <algorithm>
#include <utility>

namespace toolkit {

void RenderSliver::layout(const SliverConstraints& constraints, ParentUsesSize parentUsesSize)
{
    const bool changed =
        !hasConstraints() || constraints != m_constraints || std::exchange(m_layoutAgain, false);
    // A sliver paints from its whole geometry and from where the viewport has scrolled to,
    // which its painted area does not show.
    repaintAfterNextLayout();
    if (!prepareLayout(parentUsesSize, false, changed))
        return;
    m_constraints = constraints;
    runLayout();
}

QRectF RenderSliver::paintBounds() const
{
    if (m_constraints.axis() == Axis::Vertical)
        return {0.0, 0.0, m_constraints.crossAxisExtent, m_geometry.paintExtent};
    return {0.0, 0.0, m_geometry.paintExtent, m_constraints.crossAxisExtent};
}

bool RenderSliver::hitTest(HitTestResult& result, QPointF position)
{
    const bool vertical = m_constraints.axis() == Axis::Vertical;
    const double main = vertical ? position.y() : position.x();
    const double cross = vertical ? position.x() : position.y();
    // On a reversed axis the hit area hugs the far edge: painting 100 and taking hits over 80, it
    // runs from 20 up to but not including 100.
    const double start = isReversed(m_constraints.axisDirection)
                             ? m_geometry.paintExtent - m_geometry.hitTestExtent
                             : 0.0;
    if (main < start || main >= start + m_geometry.hitTestExtent || cross < 0.0 ||
        cross >= m_constraints.crossAxisExtent)
        return false;
    if (hitTestChildren(result, position) || hitTestSelf(position)) {
        result.add({this, position});
        return true;
    }
    return false;
}

bool RenderSliver::hitTestSelf(QPointF)
{
    return false;
}

bool RenderSliver::hitTestChildren(HitTestResult&, QPointF)
{
    return false;
}

double RenderSliver::childScrollOffset(const RenderObject&) const
{
    return 0.0;
}

double RenderSliver::paintOffsetWithin(const SliverConstraints& constraints, double from, double to)
{
    const double start = constraints.scrollOffset;
    const double end = start + constraints.remainingPaintExtent;
    // Both ends are clamped into the window before subtracting: with scroll offset 100 and 300
    // left, 50 to 250 counts 150, and a stretch ending at 80 counts 0. The remaining extent must
    // not be negative, as std::clamp needs ordered bounds.
    return std::clamp(std::clamp(to, start, end) - std::clamp(from, start, end), 0.0,
                      constraints.remainingPaintExtent);
}

double RenderSliver::cacheOffsetWithin(const SliverConstraints& constraints, double from, double to)
{
    // The cache origin shifts the window's start: offset 100 and origin -50 start it at 50.
    const double start = constraints.scrollOffset + constraints.cacheOrigin;
    const double end = start + constraints.remainingCacheExtent;
    return std::clamp(std::clamp(to, start, end) - std::clamp(from, start, end), 0.0,
                      constraints.remainingCacheExtent);
}

void RenderSliver::placeChild(RenderBox& child, double mainAxisPosition) const
{
    const double extent = mainAxisExtentOf(child);
    // Painted extent 300, position 20 and child extent 50 give 230 when reversed. The child must
    // already be laid out.
    const double along = isReversed(m_constraints.axisDirection)
                             ? m_geometry.paintExtent - mainAxisPosition - extent
                             : mainAxisPosition;
    child.parentData()->offset =
        m_constraints.axis() == Axis::Vertical ? QPointF(0.0, along) : QPointF(along, 0.0);
}

double RenderSliver::mainAxisExtentOf(const RenderBox& child) const
{
    return m_constraints.axis() == Axis::Vertical ? child.size().height() : child.size().width();
}

} // namespace toolkit
