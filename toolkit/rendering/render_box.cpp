#include "toolkit/rendering/render_box.h"

#include "toolkit/painting/offset_layer.h"
#include "toolkit/rendering/hit_test_result.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/pipeline_owner.h"

#include <cassert>

namespace toolkit {

RenderBox::~RenderBox()
{
    if (m_owner)
        m_owner->forget(*this);
}

void RenderBox::attach(PipelineOwner& owner)
{
    m_owner = &owner;
    // A subtree that changed while detached still owes its layout and paint.
    if (m_needsLayout && m_relayoutBoundary) {
        m_needsLayout = false;
        markNeedsLayout();
    }
    if (m_needsPaint && (isRepaintBoundary() || !m_parent)) {
        m_needsPaint = false;
        markNeedsPaint();
    }
    visitChildren([&owner](RenderBox& child) { child.attach(owner); });
}

void RenderBox::detach()
{
    if (m_owner)
        m_owner->forget(*this);
    m_owner = nullptr;
    visitChildren([](RenderBox& child) { child.detach(); });
}

void RenderBox::visitChildren(const std::function<void(RenderBox&)>&) {}

void RenderBox::setChildren(const std::vector<RenderBox*>& children)
{
    assert(children.empty() && "a leaf render box takes no children");
    (void)children;
}

void RenderBox::adoptChild(RenderBox& child)
{
    assert(child.m_parent == nullptr);
    setupParentData(child);
    child.m_parent = this;
    child.m_depth = m_depth + 1;
    child.visitChildren([](RenderBox& grandchild) {
        std::function<void(RenderBox&)> redepth = [&](RenderBox& node) {
            node.m_depth = node.m_parent->m_depth + 1;
            node.visitChildren(redepth);
        };
        redepth(grandchild);
    });
    if (m_owner)
        child.attach(*m_owner);
    markNeedsLayout();
}

void RenderBox::dropChild(RenderBox& child)
{
    assert(child.m_parent == this);
    child.m_parent = nullptr;
    child.clearInheritedRelayoutBoundary();
    if (child.isAttached())
        child.detach();
    markNeedsLayout();
}

void RenderBox::setupParentData(RenderBox& child)
{
    child.ensureParentData<ParentData>();
}

void RenderBox::layout(const BoxConstraints& constraints, ParentUsesSize parentUsesSize)
{
    const bool isBoundary = parentUsesSize == ParentUsesSize::No || sizedByParent() ||
                            constraints.isTight() || m_parent == nullptr;
    RenderBox* boundary = isBoundary ? this : m_parent->m_relayoutBoundary;
    if (!m_needsLayout && m_hasConstraints && constraints == m_constraints &&
        boundary == m_relayoutBoundary)
        return;
    m_constraints = constraints;
    m_hasConstraints = true;
    if (m_relayoutBoundary && m_relayoutBoundary != boundary)
        visitChildren([](RenderBox& child) { child.clearInheritedRelayoutBoundary(); });
    m_relayoutBoundary = boundary;
    if (sizedByParent())
        setSize(computeDryLayout(constraints));
    performLayout();
    m_needsLayout = false;
    markNeedsPaint();
}

void RenderBox::layoutWithoutResize()
{
    performLayout();
    m_needsLayout = false;
    markNeedsPaint();
}

void RenderBox::clearInheritedRelayoutBoundary()
{
    if (m_relayoutBoundary == this || m_relayoutBoundary == nullptr)
        return;
    m_relayoutBoundary = nullptr;
    visitChildren([](RenderBox& child) { child.clearInheritedRelayoutBoundary(); });
}

void RenderBox::markNeedsLayout()
{
    const bool hadCaches =
        !m_intrinsicCache.empty() || !m_dryCache.empty() || m_baselineCache.has_value();
    clearCaches();
    if (m_needsLayout && !hadCaches)
        return;
    m_needsLayout = true;
    const bool parentMayListen = m_parent && !m_parent->m_inLayoutCallback;
    if (m_relayoutBoundary == this || !m_parent) {
        if (m_owner)
            m_owner->scheduleLayout(*this);
        // A parent that read this box's intrinsic sizes or baseline depends on it even across
        // a relayout boundary.
        if (hadCaches && parentMayListen)
            m_parent->markNeedsLayout();
        return;
    }
    if (parentMayListen)
        m_parent->markNeedsLayout();
}

void RenderBox::clearCaches()
{
    m_intrinsicCache.clear();
    m_dryCache.clear();
    m_baselineCache.reset();
}

void RenderBox::invokeLayoutCallback(const std::function<void()>& callback)
{
    m_inLayoutCallback = true;
    callback();
    m_inLayoutCallback = false;
}

QSizeF RenderBox::dryLayout(const BoxConstraints& constraints)
{
    const auto key = std::make_pair(std::make_pair(constraints.minWidth, constraints.maxWidth),
                                    std::make_pair(constraints.minHeight, constraints.maxHeight));
    if (const auto it = m_dryCache.find(key); it != m_dryCache.end())
        return it->second;
    const QSizeF size = computeDryLayout(constraints);
    m_dryCache.emplace(key, size);
    return size;
}

QSizeF RenderBox::computeDryLayout(const BoxConstraints& constraints)
{
    return constraints.smallest();
}

void RenderBox::performLayout()
{
    if (!sizedByParent())
        setSize(computeDryLayout(m_constraints));
}

void RenderBox::setSize(QSizeF size)
{
    m_size = size;
    m_hasSize = true;
}

double RenderBox::cachedIntrinsic(Intrinsic kind, double extent)
{
    const auto key = std::make_pair(kind, extent);
    if (const auto it = m_intrinsicCache.find(key); it != m_intrinsicCache.end())
        return it->second;
    double value = 0.0;
    switch (kind) {
    case Intrinsic::MinWidth:
        value = computeMinIntrinsicWidth(extent);
        break;
    case Intrinsic::MaxWidth:
        value = computeMaxIntrinsicWidth(extent);
        break;
    case Intrinsic::MinHeight:
        value = computeMinIntrinsicHeight(extent);
        break;
    case Intrinsic::MaxHeight:
        value = computeMaxIntrinsicHeight(extent);
        break;
    }
    m_intrinsicCache.emplace(key, value);
    return value;
}

double RenderBox::minIntrinsicWidth(double height)
{
    return cachedIntrinsic(Intrinsic::MinWidth, height);
}

double RenderBox::maxIntrinsicWidth(double height)
{
    return cachedIntrinsic(Intrinsic::MaxWidth, height);
}

double RenderBox::minIntrinsicHeight(double width)
{
    return cachedIntrinsic(Intrinsic::MinHeight, width);
}

double RenderBox::maxIntrinsicHeight(double width)
{
    return cachedIntrinsic(Intrinsic::MaxHeight, width);
}

double RenderBox::computeMinIntrinsicWidth(double)
{
    return 0.0;
}

double RenderBox::computeMaxIntrinsicWidth(double)
{
    return 0.0;
}

double RenderBox::computeMinIntrinsicHeight(double)
{
    return 0.0;
}

double RenderBox::computeMaxIntrinsicHeight(double)
{
    return 0.0;
}

std::optional<double> RenderBox::distanceToBaseline()
{
    if (!m_baselineCache)
        m_baselineCache = computeDistanceToBaseline();
    return *m_baselineCache;
}

std::optional<double> RenderBox::computeDistanceToBaseline()
{
    return std::nullopt;
}

void RenderBox::paint(PaintingContext&, QPointF) {}

void RenderBox::markNeedsPaint()
{
    if (m_needsPaint)
        return;
    m_needsPaint = true;
    if (isRepaintBoundary() || !m_parent) {
        if (m_owner)
            m_owner->schedulePaint(*this);
        return;
    }
    m_parent->markNeedsPaint();
}

void RenderBox::applyPaintTransform(const RenderBox& child, QTransform& transform) const
{
    const QPointF offset = child.parentData() ? child.parentData()->offset : QPointF();
    transform *= QTransform::fromTranslate(offset.x(), offset.y());
}

QTransform RenderBox::transformTo(const RenderBox* ancestor) const
{
    QTransform transform;
    for (const RenderBox* node = this; node->m_parent && node != ancestor; node = node->m_parent)
        node->m_parent->applyPaintTransform(*node, transform);
    return transform;
}

bool RenderBox::hitTest(HitTestResult& result, QPointF position)
{
    if (!QRectF(QPointF(), m_size).contains(position))
        return false;
    if (hitTestChildren(result, position) || hitTestSelf(position)) {
        result.add({this, position});
        return true;
    }
    return false;
}

bool RenderBox::hitTestSelf(QPointF)
{
    return false;
}

bool RenderBox::hitTestChildren(HitTestResult&, QPointF)
{
    return false;
}

} // namespace toolkit
