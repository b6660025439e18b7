#include "toolkit/rendering/render_viewport.h"

#include "toolkit/rendering/hit_test_result.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_sliver.h"

#include <QPainterPath>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace toolkit {

RenderViewport::RenderViewport(ViewportOffset& offset, AxisDirection axisDirection)
    : m_offset(&offset), m_offsetSubscription(offset, [this] { markNeedsLayout(); }),
      m_axisDirection(axisDirection)
{}

RenderViewport::~RenderViewport() = default;

void RenderViewport::setOffset(ViewportOffset& offset)
{
    if (&offset == m_offset)
        return;
    m_offset = &offset;
    m_offsetSubscription = ListenerSubscription(offset, [this] { markNeedsLayout(); });
    markNeedsLayout();
}

void RenderViewport::setAxisDirection(AxisDirection direction)
{
    if (direction == m_axisDirection)
        return;
    m_axisDirection = direction;
    markNeedsLayout();
}

void RenderViewport::setCacheExtent(double extent)
{
    if (extent == m_cacheExtent)
        return;
    m_cacheExtent = extent;
    markNeedsLayout();
}

void RenderViewport::setDevicePixelRatio(double ratio)
{
    if (ratio == m_devicePixelRatio)
        return;
    m_devicePixelRatio = ratio;
    markNeedsLayout();
}

void RenderViewport::visitChildren(const std::function<void(RenderObject&)>& visitor)
{
    for (RenderSliver* sliver : m_slivers)
        visitor(*sliver);
}

void RenderViewport::visitChildrenForSemantics(const std::function<void(RenderObject&)>& visitor)
{
    for (RenderSliver* sliver : m_slivers) {
        if (sliver->isPinned())
            visitor(*sliver);
    }
    for (RenderSliver* sliver : m_slivers) {
        if (!sliver->isPinned())
            visitor(*sliver);
    }
}

std::vector<RenderSliver*> RenderViewport::sliversInPaintOrder() const
{
    std::vector<RenderSliver*> order = m_slivers;
    std::stable_partition(order.begin(), order.end(),
                          [](const RenderSliver* sliver) { return !sliver->isPinned(); });
    return order;
}

void RenderViewport::replaceChildren(const std::vector<RenderObject*>& children)
{
    std::vector<RenderSliver*> slivers;
    slivers.reserve(children.size());
    for (RenderObject* child : children) {
        auto* sliver = dynamic_cast<RenderSliver*>(child);
        assert(sliver && "a viewport takes only slivers");
        slivers.push_back(sliver);
    }
    if (slivers == m_slivers)
        return;
    for (RenderSliver* sliver : m_slivers) {
        if (std::find(slivers.begin(), slivers.end(), sliver) == slivers.end())
            dropChild(*sliver);
    }
    const std::vector<RenderSliver*> previous = std::exchange(m_slivers, slivers);
    for (RenderSliver* sliver : m_slivers) {
        if (std::find(previous.begin(), previous.end(), sliver) == previous.end())
            adoptChild(*sliver);
    }
    markNeedsLayout();
}

double RenderViewport::mainAxisExtent() const
{
    return axis() == Axis::Vertical ? size().height() : size().width();
}

QSizeF RenderViewport::computeDryLayout(const BoxConstraints& constraints)
{
    return constraints.biggest();
}

void RenderViewport::performLayout()
{
    const double extent = mainAxisExtent();
    m_offset->applyViewportDimension(extent);
    int rounds = 0;
    while (rounds < kMaxLayoutRounds) {
        ++rounds;
        if (const auto correction = layoutSlivers(layoutScrollOffset())) {
            m_offset->correctBy(*correction);
            continue;
        }
        if (m_offset->applyContentDimensions(0.0, std::max(0.0, m_maxScrollExtent - extent)))
            break;
    }
    m_lastLayoutRounds = rounds;
}

double RenderViewport::layoutScrollOffset() const
{
    const double pixels = m_offset->pixels();
    if (m_devicePixelRatio <= 0.0 || !std::isfinite(pixels))
        return pixels;
    const double snapped = std::round(pixels * m_devicePixelRatio) / m_devicePixelRatio;
    // Rounded past the end the offset stays within, the viewport would show a strip beyond it.
    const double end = std::max(0.0, m_maxScrollExtent - mainAxisExtent());
    if (pixels <= end && snapped > end)
        return std::floor(pixels * m_devicePixelRatio) / m_devicePixelRatio;
    return snapped;
}

std::optional<double> RenderViewport::layoutSlivers(double scrollOffset)
{
    const double extent = mainAxisExtent();
    const double crossExtent = axis() == Axis::Vertical ? size().width() : size().height();
    // Content pulled past its start (an overscroll) begins that far into the viewport.
    double layoutOffset = std::max(0.0, -scrollOffset);
    double remainingCache = extent + 2.0 * m_cacheExtent;
    double cacheOrigin = -m_cacheExtent;
    double preceding = 0.0;
    // How far along the main axis the slivers so far paint, which a later one may lie under.
    double maxPaintOffset = layoutOffset;
    for (RenderSliver* sliver : m_slivers) {
        const double sliverScrollOffset = std::max(0.0, scrollOffset);
        const double correctedCacheOrigin = std::max(cacheOrigin, -sliverScrollOffset);
        const double cacheCorrection = cacheOrigin - correctedCacheOrigin;
        SliverConstraints constraints;
        constraints.axisDirection = m_axisDirection;
        constraints.userScrollDirection = m_offset->userScrollDirection();
        constraints.scrollOffset = sliverScrollOffset;
        constraints.precedingScrollExtent = preceding;
        constraints.overlap = std::max(0.0, maxPaintOffset - layoutOffset);
        constraints.remainingPaintExtent = std::max(0.0, extent - layoutOffset);
        constraints.crossAxisExtent = crossExtent;
        constraints.viewportMainAxisExtent = extent;
        constraints.cacheOrigin = correctedCacheOrigin;
        constraints.remainingCacheExtent = std::max(0.0, remainingCache + cacheCorrection);
        sliver->layout(constraints, ParentUsesSize::Yes);
        const SliverGeometry& geometry = sliver->geometry();
        if (geometry.scrollOffsetCorrection && *geometry.scrollOffsetCorrection != 0.0)
            return geometry.scrollOffsetCorrection;
        placeSliver(*sliver, layoutOffset + geometry.paintOrigin);
        maxPaintOffset =
            std::max(maxPaintOffset, layoutOffset + geometry.paintOrigin + geometry.paintExtent);
        scrollOffset -= geometry.scrollExtent;
        preceding += geometry.scrollExtent;
        layoutOffset += geometry.layoutExtent;
        if (geometry.cacheExtent != 0.0) {
            remainingCache -= geometry.cacheExtent - cacheCorrection;
            cacheOrigin = std::min(correctedCacheOrigin + geometry.cacheExtent, 0.0);
        }
    }
    m_maxScrollExtent = preceding;
    return std::nullopt;
}

void RenderViewport::placeSliver(RenderSliver& sliver, double mainAxisPosition) const
{
    const double along = isReversed(m_axisDirection)
                             ? mainAxisExtent() - mainAxisPosition - sliver.geometry().paintExtent
                             : mainAxisPosition;
    sliver.parentData()->offset =
        axis() == Axis::Vertical ? QPointF(0.0, along) : QPointF(along, 0.0);
}

bool RenderViewport::hasOverflow() const
{
    return m_maxScrollExtent > mainAxisExtent() || m_offset->pixels() != 0.0;
}

void RenderViewport::paint(PaintingContext& context, QPointF offset)
{
    const auto paintSlivers = [order = sliversInPaintOrder()](PaintingContext& inner, QPointF at) {
        for (RenderSliver* sliver : order) {
            if (sliver->geometry().visible)
                inner.paintChild(*sliver, at + sliver->parentData()->offset);
        }
    };
    if (!hasOverflow()) {
        paintSlivers(context, offset);
        return;
    }
    QPainterPath clip;
    clip.addRect(QRectF(QPointF(), size()));
    context.pushClipPath(offset, clip, ClipBehavior::HardEdge, paintSlivers);
}

bool RenderViewport::hitTestChildren(HitTestResult& result, QPointF position)
{
    const std::vector<RenderSliver*> order = sliversInPaintOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        RenderSliver& sliver = **it;
        if (sliver.geometry().visible &&
            sliver.hitTest(result, position - sliver.parentData()->offset))
            return true;
    }
    return false;
}

RevealedOffset RenderViewport::offsetToReveal(const RenderObject& target, double alignment,
                                              std::optional<QRectF> rect) const
{
    // The path from the target up to the viewport's sliver; the rectangle is measured in the
    // box nearest the viewport that sits directly in a sliver, whose scroll offset the slivers
    // above it know.
    std::vector<const RenderObject*> path{&target};
    while (path.back()->parent() != this) {
        assert(path.back()->parent() && "the target must be inside this viewport");
        path.push_back(path.back()->parent());
    }
    std::size_t frame = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (dynamic_cast<const RenderBox*>(path[i]) &&
            dynamic_cast<const RenderSliver*>(path[i + 1]))
            frame = i;
    }
    const bool vertical = axis() == Axis::Vertical;
    const QRectF area = rect.value_or(target.paintBounds());
    const QRectF inFrame = target.transformTo(path[frame]).mapRect(area);
    const QRectF across = target.transformTo(this).mapRect(area);
    const double frameExtent =
        vertical ? path[frame]->paintBounds().height() : path[frame]->paintBounds().width();
    const double targetExtent = vertical ? inFrame.height() : inFrame.width();
    double leading = vertical ? inFrame.top() : inFrame.left();
    if (isReversed(m_axisDirection))
        leading = frameExtent - leading - targetExtent;
    if (const auto* sliver = dynamic_cast<const RenderSliver*>(path[frame]))
        leading += sliver->constraints().scrollOffset;
    for (std::size_t i = frame + 1; i < path.size(); ++i)
        leading += static_cast<const RenderSliver*>(path[i])->childScrollOffset(*path[i - 1]);
    leading += static_cast<const RenderSliver*>(path.back())->constraints().precedingScrollExtent;

    return revealAt(m_axisDirection, mainAxisExtent(), leading, targetExtent, across, alignment);
}

} // namespace toolkit
