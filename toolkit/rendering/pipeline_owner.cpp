/*
 * Gathers nodes that owe layout or paint and works them off when a flush is called. Scheduling
 * just records a node and asks for a frame; a flush swaps its list out, sorts it by depth and
 * skips nodes that are already settled or belong to another owner. The lists hold plain pointers
 * and own nothing, so a node has to be forgotten before it goes away.
 */
#include "toolkit/rendering/pipeline_owner.h"

#include "toolkit/foundation/toolkit_defaults.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_object.h"

#include <algorithm>

namespace toolkit {

PipelineOwner::PipelineOwner(std::function<void()> onNeedVisualUpdate)
    : m_onNeedVisualUpdate(std::move(onNeedVisualUpdate)),
      m_imagePool(defaults::kImagePoolEntries, defaults::kImagePoolSpareBytes)
{}

void PipelineOwner::scheduleLayout(RenderObject& node)
{
    m_needingLayout.push_back(&node);
    requestVisualUpdate();
}

void PipelineOwner::schedulePaint(RenderObject& node)
{
    m_needingPaint.push_back(&node);
    requestVisualUpdate();
}

void PipelineOwner::forget(RenderObject& node)
{
    // Scheduling doesn't look for repeats, so a node may be listed several times; std::erase
    // removes them all.
    std::erase(m_needingLayout, &node);
    std::erase(m_needingPaint, &node);
    m_semanticsChanges.erase(&node);
}

void PipelineOwner::requestVisualUpdate()
{
    // The callback is optional, and calling an empty std::function would throw.
    if (m_onNeedVisualUpdate)
        m_onNeedVisualUpdate();
}

void PipelineOwner::semanticsEvent(RenderObject& node, SemanticsEvent event)
{
    if (m_onSemanticsEvent)
        m_onSemanticsEvent(node, event);
}

void PipelineOwner::flushLayout()
{
    // Boundaries marked while laying out others (builders inside layout) join the next round.
    while (!m_needingLayout.empty()) {
        auto dirty = std::exchange(m_needingLayout, {});
        // Shallow nodes go first: laying one out may also settle marked nodes below it, which the
        // needsLayout check then skips.
        std::sort(dirty.begin(), dirty.end(),
                  [](RenderObject* a, RenderObject* b) { return a->depth() < b->depth(); });
        dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
        for (RenderObject* node : dirty) {
            if (node->needsLayout() && node->owner() == this && node->m_hasConstraints)
                node->layoutWithoutResize();
        }
    }
}

std::vector<QRectF> PipelineOwner::flushPaint()
{
    auto dirty = std::exchange(m_needingPaint, {});
    // Deepest first, the reverse of layout, so a nested boundary is recorded before one that
    // contains it.
    std::sort(dirty.begin(), dirty.end(),
              [](RenderObject* a, RenderObject* b) { return a->depth() > b->depth(); });
    dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
    std::vector<QRectF> areas;
    for (RenderObject* node : dirty) {
        if (!node->needsPaint() || node->owner() != this)
            continue;
        PaintingContext::repaintCompositedChild(*node);
        // Paint bounds are in the node's own coordinates, so they are mapped to the root's here.
        // Skipped nodes add no area.
        areas.push_back(node->transformTo(nullptr).mapRect(node->paintBounds()));
    }
    return areas;
}

} // namespace toolkit
