/*
 * Keeps a gapless run of built children in index order and a separate map of children kept alive
 * while away, and moves boxes between the two as a subclass asks. Building and removal go through
 * the manager inside a layout callback, during which it calls back into insertChild() or
 * dropChildBox(). A subclass obtains and collects children, sets their layout offsets and the
 * geometry, then calls placeChildren(). Painting and hit testing use the run alone, while
 * visitChildren() also reaches the kept ones.
 */
#include "toolkit/rendering/render_sliver_multi_box_adaptor.h"

#include "toolkit/rendering/hit_test_result.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_box.h"

#include <algorithm>
#include <cassert>

namespace toolkit {

namespace {

// The cast holds for children whose parent data came from setupParentData() or insertChild().
SliverMultiBoxAdaptorParentData& dataOf(const RenderBox& child)
{
    return static_cast<SliverMultiBoxAdaptorParentData&>(*child.parentData());
}

} // namespace

double SliverChildManager::estimateMaxScrollOffset(int firstIndex, int lastIndex,
                                                   double leadingScrollOffset,
                                                   double trailingScrollOffset) const
{
    const std::optional<int> count = childCount();
    if (!count || lastIndex >= *count - 1)
        return trailingScrollOffset;
    // With items 2 to 5 spanning 100 to 300 the average is 50; a count of 10 leaves 4 beyond them,
    // so the guess is 300 + 4 * 50 = 500.
    const double average =
        (trailingScrollOffset - leadingScrollOffset) / double(lastIndex - firstIndex + 1);
    return trailingScrollOffset + average * double(*count - lastIndex - 1);
}

int RenderSliverMultiBoxAdaptor::indexOf(const RenderBox& child)
{
    return dataOf(child).index;
}

std::optional<double> RenderSliverMultiBoxAdaptor::layoutOffsetOf(const RenderBox& child)
{
    return dataOf(child).layoutOffset;
}

void RenderSliverMultiBoxAdaptor::setLayoutOffset(RenderBox& child, double offset)
{
    dataOf(child).layoutOffset = offset;
}

void RenderSliverMultiBoxAdaptor::setupParentData(RenderObject& child)
{
    child.ensureParentData<SliverMultiBoxAdaptorParentData>();
}

void RenderSliverMultiBoxAdaptor::insertChild(RenderBox& child)
{
    child.ensureParentData<SliverMultiBoxAdaptorParentData>();
    const int index = indexOf(child);
    adoptChild(child);
    if (m_children.empty() || index > indexOf(*m_children.back())) {
        m_children.push_back(&child);
        return;
    }
    assert(index < indexOf(*m_children.front()) && "children are built next to the others");
    m_children.insert(m_children.begin(), &child);
}

void RenderSliverMultiBoxAdaptor::dropChildBox(RenderBox& child)
{
    // The child may be in either container or, when keepOrRemove() has already taken it out of the
    // run, in neither; erasing what is absent does nothing.
    std::erase(m_children, &child);
    std::erase_if(m_keptAlive, [&child](const auto& entry) { return entry.second == &child; });
    dropChild(child);
}

void RenderSliverMultiBoxAdaptor::replaceChildBox(RenderBox& old, RenderBox& replacement)
{
    // A copy, not a reference, so that the index, offsets and keep-alive flags do not depend on
    // the old box's data surviving dropChild().
    const SliverMultiBoxAdaptorParentData data = dataOf(old);
    std::replace(m_children.begin(), m_children.end(), &old, &replacement);
    for (auto& entry : m_keptAlive) {
        if (entry.second == &old)
            entry.second = &replacement;
    }
    dropChild(old);
    replacement.ensureParentData<SliverMultiBoxAdaptorParentData>() = data;
    adoptChild(replacement);
}

void RenderSliverMultiBoxAdaptor::visitChildren(const std::function<void(RenderObject&)>& visitor)
{
    for (RenderBox* child : m_children)
        visitor(*child);
    for (const auto& [index, child] : m_keptAlive)
        visitor(*child);
}

RenderBox* RenderSliverMultiBoxAdaptor::obtainChild(int index, const BoxConstraints& constraints)
{
    RenderBox* child = nullptr;
    if (const auto kept = m_keptAlive.find(index); kept != m_keptAlive.end()) {
        child = kept->second;
        m_keptAlive.erase(kept);
        dataOf(*child).keptAlive = false;
        if (m_children.empty() || index > indexOf(*m_children.back()))
            m_children.push_back(child);
        else
            m_children.insert(m_children.begin(), child);
    } else {
        // createChild() returns nothing; a missing index shows by no child with it turning up in
        // the run.
        invokeLayoutCallback([this, index] { m_manager->createChild(index); });
        const auto found = std::find_if(m_children.begin(), m_children.end(),
                                        [index](RenderBox* box) { return indexOf(*box) == index; });
        if (found == m_children.end())
            return nullptr;
        child = *found;
    }
    child->layout(constraints, ParentUsesSize::Yes);
    return child;
}

void RenderSliverMultiBoxAdaptor::keepOrRemove(RenderBox& child)
{
    SliverMultiBoxAdaptorParentData& data = dataOf(child);
    // Leaving the run comes first in both cases: collectGarbage() takes the new front or back on
    // each pass and relies on the run having shrunk.
    std::erase(m_children, &child);
    if (data.keepAlive) {
        data.keptAlive = true;
        m_keptAlive[data.index] = &child;
        return;
    }
    // Put back for the manager, which drops it through dropChildBox().
    invokeLayoutCallback([this, &child] { m_manager->removeChild(child); });
}

void RenderSliverMultiBoxAdaptor::collectGarbage(int leading, int trailing)
{
    assert(leading + trailing <= int(m_children.size()));
    for (int i = 0; i < leading; ++i)
        keepOrRemove(*m_children.front());
    for (int i = 0; i < trailing; ++i)
        keepOrRemove(*m_children.back());
}

void RenderSliverMultiBoxAdaptor::placeChildren()
{
    // Children that start before the painted part get negative positions: offset 180 at scroll
    // offset 200 gives -20. The geometry must be set by now, as placeChild() reads it on a
    // reversed axis.
    for (RenderBox* child : m_children)
        placeChild(*child, layoutOffsetOf(*child).value_or(0.0) - constraints().scrollOffset);
}

double RenderSliverMultiBoxAdaptor::childScrollOffset(const RenderObject& child) const
{
    return layoutOffsetOf(static_cast<const RenderBox&>(child)).value_or(0.0);
}

void RenderSliverMultiBoxAdaptor::paint(PaintingContext& context, QPointF offset)
{
    const QRectF painted = paintBounds();
    for (RenderBox* child : m_children) {
        const QPointF at = child->parentData()->offset;
        // Children in the cache area exist but are not seen.
        if (QRectF(at, child->size()).intersects(painted))
            context.paintChild(*child, offset + at);
    }
}

bool RenderSliverMultiBoxAdaptor::hitTestChildren(HitTestResult& result, QPointF position)
{
    // Reverse of the paint order, so that where children overlap, the one painted last is asked
    // first.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        if ((*it)->hitTest(result, position - (*it)->parentData()->offset))
            return true;
    }
    return false;
}

} // namespace toolkit
