/*
 * Keeps one pass per viewport for the length of a frame, so that repeated layouts share their
 * starting position and state. The first estimating list to be laid out creates the pass, which
 * then looks for a pending reveal among the viewport's lists. Each list joins the laid-out order
 * on its first layout, and that order decides which lists come before the pending one.
 */
#include "lumiq_ui/sliver_list/layout_pass.h"

#include "lumiq_ui/sliver_list/render_object.h"

#include "toolkit/rendering/render_viewport.h"
#include "toolkit/scheduler/frame_scheduler.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace lumiq {

namespace {

// A reveal whose target the position missed by more than this was overtaken by the user.
constexpr double kLayoutPassMissedRevealTolerance = 1.0;

// The passes of the frame being run, by viewport; each leaves at the end of its frame. Only
// the UI thread lays out.
std::unordered_map<const toolkit::RenderViewport*, std::unique_ptr<LayoutPass>>& passes()
{
    static std::unordered_map<const toolkit::RenderViewport*, std::unique_ptr<LayoutPass>> map;
    return map;
}

} // namespace

LayoutPass::LayoutPass(toolkit::RenderViewport& viewport)
    : m_slivers(RenderEstimatingSliverList::slivers(viewport)),
      m_initialPixels(viewport.offset().pixels())
{
    for (RenderEstimatingSliverList* sliver : m_slivers) {
        const auto& reveal = sliver->pendingReveal();
        if (!reveal)
            continue;
        // A reveal aimed at 500 is dropped when the frame starts at 480. A reveal without a target
        // is kept, since there is nothing to compare it with.
        if (reveal->targetPixels &&
            std::abs(m_initialPixels - *reveal->targetPixels) > kLayoutPassMissedRevealTolerance) {
            sliver->clearPendingReveal();
            break;
        }
        m_pendingSliver = sliver;
        break;
    }
}

LayoutPass& LayoutPass::of(RenderEstimatingSliverList& sliver, toolkit::FrameScheduler& scheduler)
{
    toolkit::RenderViewport* viewport = sliver.viewport();
    assert(viewport && "an estimating list is laid out inside a viewport");
    auto& map = passes();
    auto found = map.find(viewport);
    if (found == map.end()) {
        found = map.emplace(viewport, std::unique_ptr<LayoutPass>(new LayoutPass(*viewport))).first;
        // Without this the next frame would reuse the old initial position and the old layout
        // states.
        scheduler.addPostFrameCallback(
            [viewport](toolkit::FrameTime) { passes().erase(viewport); });
    }
    LayoutPass& pass = *found->second;
    if (std::find(pass.m_laidOutSlivers.begin(), pass.m_laidOutSlivers.end(), &sliver) ==
        pass.m_laidOutSlivers.end())
        pass.m_laidOutSlivers.push_back(&sliver);
    return pass;
}

bool LayoutPass::isBeforePendingSliver(const RenderEstimatingSliverList& sliver) const
{
    if (!m_pendingSliver)
        return false;
    const auto pending =
        std::find(m_laidOutSlivers.begin(), m_laidOutSlivers.end(), m_pendingSliver);
    // Slivers that are laid out while the pending list has not had its turn count as lying before
    // it.
    if (pending == m_laidOutSlivers.end())
        return true;
    const auto at = std::find(m_laidOutSlivers.begin(), m_laidOutSlivers.end(), &sliver);
    return at < pending;
}

} // namespace lumiq
