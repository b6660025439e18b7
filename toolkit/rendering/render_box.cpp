/*
 * Supplies the box protocol that subclasses fill in: public calls such as layout, dryLayout and
 * the intrinsic queries check state or a cache, then hand over to a virtual compute or perform
 * method. The caches hold answers that depend on the box's content, so they must be dropped when
 * that content changes. Without overrides a box takes the smallest size allowed, has zero
 * intrinsic sizes and no baseline, and claims no hits.
 */
#include "toolkit/rendering/render_box.h"

#include "toolkit/rendering/hit_test_result.h"

#include <cassert>

namespace toolkit {

void RenderBox::layout(const BoxConstraints& constraints, ParentUsesSize parentUsesSize)
{
    // A first layout counts as changed even if the constraints equal the default ones already
    // stored.
    const bool changed = !hasConstraints() || constraints != m_constraints;
    if (!prepareLayout(parentUsesSize, constraints.isTight(), changed))
        return;
    // Stored before runLayout, since performResize and performLayout read them from the member.
    m_constraints = constraints;
    runLayout();
}

bool RenderBox::dropLayoutCaches()
{
    // Read before clearing, so the caller learns whether any answer had been handed out since the
    // last drop.
    const bool hadCaches =
        !m_intrinsicCache.empty() || !m_dryCache.empty() || m_baselineCache.has_value();
    m_intrinsicCache.clear();
    m_dryCache.clear();
    m_baselineCache.reset();
    return hadCaches;
}

std::vector<RenderBox*> RenderBox::boxesOf(const std::vector<RenderObject*>& children)
{
    std::vector<RenderBox*> boxes;
    boxes.reserve(children.size());
    for (RenderObject* child : children) {
        auto* box = dynamic_cast<RenderBox*>(child);
        assert(box && "a box container takes only boxes");
        boxes.push_back(box);
    }
    return boxes;
}

QSizeF RenderBox::dryLayout(const BoxConstraints& constraints)
{
    // Nested pairs give the four bounds the ordering std::map needs.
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

void RenderBox::performResize()
{
    setSize(computeDryLayout(m_constraints));
}

void RenderBox::performLayout()
{
    // When the parent's constraints alone decide the size, setting it is left to performResize.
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
    // All four measures share one map, so the kind is part of the key: a minimum width at height
    // 100 must not answer for a minimum height at width 100.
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
    // The outer optional says whether the baseline was computed, the inner one whether there is
    // any. A box without a baseline is thus remembered too, not asked again.
    if (!m_baselineCache)
        m_baselineCache = computeDistanceToBaseline();
    return *m_baselineCache;
}

std::optional<double> RenderBox::computeDistanceToBaseline()
{
    return std::nullopt;
}

bool RenderBox::hitTest(HitTestResult& result, QPointF position)
{
    // QRectF counts its edges as inside, so a point on an edge shared by two boxes lies in both.
    if (!QRectF(QPointF(), m_size).contains(position))
        return false;
    // Children come first and add themselves before this box, so the result runs from the
    // innermost box outwards. If a child claims the position, hitTestSelf isn't called.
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
