#include "toolkit/rendering/pipeline_owner.h"

#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_box.h"

#include <algorithm>

namespace toolkit {

PipelineOwner::PipelineOwner(std::function<void()> onNeedVisualUpdate)
    : m_onNeedVisualUpdate(std::move(onNeedVisualUpdate))
{}

void PipelineOwner::scheduleLayout(RenderBox& box)
{
    m_needingLayout.push_back(&box);
    requestVisualUpdate();
}

void PipelineOwner::schedulePaint(RenderBox& box)
{
    m_needingPaint.push_back(&box);
    requestVisualUpdate();
}

void PipelineOwner::forget(RenderBox& box)
{
    std::erase(m_needingLayout, &box);
    std::erase(m_needingPaint, &box);
}

void PipelineOwner::requestVisualUpdate()
{
    if (m_onNeedVisualUpdate)
        m_onNeedVisualUpdate();
}

void PipelineOwner::flushLayout()
{
    // Boundaries marked while laying out others (builders inside layout) join the next round.
    while (!m_needingLayout.empty()) {
        auto dirty = std::exchange(m_needingLayout, {});
        std::sort(dirty.begin(), dirty.end(),
                  [](RenderBox* a, RenderBox* b) { return a->depth() < b->depth(); });
        dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
        for (RenderBox* box : dirty) {
            if (box->needsLayout() && box->owner() == this && box->m_hasConstraints)
                box->layoutWithoutResize();
        }
    }
}

std::vector<QRectF> PipelineOwner::flushPaint()
{
    auto dirty = std::exchange(m_needingPaint, {});
    std::sort(dirty.begin(), dirty.end(),
              [](RenderBox* a, RenderBox* b) { return a->depth() > b->depth(); });
    dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
    std::vector<QRectF> areas;
    for (RenderBox* box : dirty) {
        if (!box->needsPaint() || box->owner() != this)
            continue;
        PaintingContext::repaintCompositedChild(*box);
        areas.push_back(box->transformTo(nullptr).mapRect(box->paintBounds()));
    }
    return areas;
}

} // namespace toolkit
