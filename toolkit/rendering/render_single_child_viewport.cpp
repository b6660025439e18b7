/*
 * Lays out one child with no limit along the main axis and shifts it by the pixels of a scroll
 * offset, so that a part of it shows. Layout tells the offset the viewport's length and the scroll
 * range, then reads the pixels back to place the child, and painting follows that placement. A
 * change in the offset comes back through the subscription as a new layout. The offset is held by
 * plain pointer and not owned, so it must outlive its use here.
 */
#include "toolkit/rendering/render_single_child_viewport.h"

#include "toolkit/rendering/painting_context.h"

#include <QPainterPath>

#include <algorithm>
#include <cassert>

namespace toolkit {

RenderSingleChildViewport::RenderSingleChildViewport(ViewportOffset& offset,
                                                     AxisDirection axisDirection)
    : m_offset(&offset), m_offsetSubscription(offset, [this] { markNeedsLayout(); }),
      m_axisDirection(axisDirection)
{}

RenderSingleChildViewport::~RenderSingleChildViewport() = default;

void RenderSingleChildViewport::setOffset(ViewportOffset& offset)
{
    if (&offset == m_offset)
        return;
    m_offset = &offset;
    // The subscription has to follow the pointer, or changes in the new offset would not lead to a
    // layout.
    m_offsetSubscription = ListenerSubscription(offset, [this] { markNeedsLayout(); });
    markNeedsLayout();
}

void RenderSingleChildViewport::setAxisDirection(AxisDirection direction)
{
    if (direction == m_axisDirection)
        return;
    m_axisDirection = direction;
    markNeedsLayout();
}

BoxConstraints RenderSingleChildViewport::childConstraints(const BoxConstraints& constraints) const
{
    BoxConstraints result = constraints;
    if (vertical()) {
        // A minimum left in place would stretch a short child: heights of 200 to 400 become 0 to
        // infinity, while the widths pass through.
        result.minHeight = 0.0;
        result.maxHeight = kInfinity;
    } else {
        result.minWidth = 0.0;
        result.maxWidth = kInfinity;
    }
    return result;
}

QSizeF RenderSingleChildViewport::computeDryLayout(const BoxConstraints& constraints)
{
    if (!child())
        return constraints.smallest();
    // Mirrors the sizing in performLayout() without telling the offset anything; the two have to
    // change together.
    return constraints.constrain(child()->dryLayout(childConstraints(constraints)));
}

void RenderSingleChildViewport::performLayout()
{
    if (!child()) {
        setSize(constraints().smallest());
        m_offset->applyViewportDimension(along(size()));
        m_offset->applyContentDimensions(0.0, 0.0);
        return;
    }
    child()->layout(childConstraints(constraints()), ParentUsesSize::Yes);
    setSize(constraints().constrain(child()->size()));
    const double extent = along(size());
    const double content = along(child()->size());
    m_offset->applyViewportDimension(extent);
    // The child is laid out whatever the offset, so a refusal needs no second round: the child
    // is placed by the pixels the offset settled on.
    m_offset->applyContentDimensions(0.0, std::max(0.0, content - extent));
    const double pixels = m_offset->pixels();
    // On a reversed axis, zero pixels lines up the child's end with the viewport's: extent 100 and
    // content 300 give -200, and 200 pixels gives 0. Forwards, 50 pixels gives -50.
    const double shift = isReversed(m_axisDirection) ? extent - content + pixels : -pixels;
    setChildOffset(vertical() ? QPointF(0.0, shift) : QPointF(shift, 0.0));
}

double RenderSingleChildViewport::computeMinIntrinsicWidth(double height)
{
    return child() ? child()->minIntrinsicWidth(height) : 0.0;
}

double RenderSingleChildViewport::computeMaxIntrinsicWidth(double height)
{
    return child() ? child()->maxIntrinsicWidth(height) : 0.0;
}

double RenderSingleChildViewport::computeMinIntrinsicHeight(double width)
{
    return child() ? child()->minIntrinsicHeight(width) : 0.0;
}

double RenderSingleChildViewport::computeMaxIntrinsicHeight(double width)
{
    return child() ? child()->maxIntrinsicHeight(width) : 0.0;
}

void RenderSingleChildViewport::paint(PaintingContext& context, QPointF offset)
{
    if (!child())
        return;
    const QRectF bounds(QPointF(), size());
    const QRectF shown(childOffset(), child()->size());
    // The clip is skipped when the child lies wholly inside; overflow on either axis brings it in.
    if (bounds.contains(shown)) {
        RenderShiftedBox::paint(context, offset);
        return;
    }
    QPainterPath clip;
    clip.addRect(bounds);
    context.pushClipPath(
        offset, clip, ClipBehavior::HardEdge,
        [this](PaintingContext& inner, QPointF at) { RenderShiftedBox::paint(inner, at); });
}

RevealedOffset RenderSingleChildViewport::offsetToReveal(const RenderObject& target,
                                                         double alignment,
                                                         std::optional<QRectF> rect) const
{
    assert(child() && "the target must be inside this viewport");
    const QRectF area = rect.value_or(target.paintBounds());
    const QRectF inChild = target.transformTo(child()).mapRect(area);
    const double targetExtent = along(inChild.size());
    double leading = vertical() ? inChild.top() : inChild.left();
    // Scroll offsets on a reversed axis count from the child's far end: in a child 300 long, a
    // target 20 long at 40 leads at 300 - 40 - 20 = 240.
    if (isReversed(m_axisDirection))
        leading = along(child()->size()) - leading - targetExtent;
    return revealAt(m_axisDirection, along(size()), leading, targetExtent,
                    target.transformTo(this).mapRect(area), alignment);
}

} // namespace toolkit
