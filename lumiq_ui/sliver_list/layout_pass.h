#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace toolkit {
class FrameScheduler;
class RenderViewport;
} // namespace toolkit

namespace lumiq {

class RenderEstimatingSliverList;

// What one estimating list did in the layouts of one pass.
struct SliverLayoutState {
    // A layout kept no child and had to add an initial one.
    bool startedEmpty = false;
    bool discardedChildren = false;
    bool constraintsRecorded = false;
};

// The layouts of every estimating list under one viewport in one frame. The relayouts that
// scroll corrections cause within the frame share it, so they all see the scroll position the
// frame started from and which list holds the reveal being resolved. It ends after the frame.
class LayoutPass {
public:
    // The viewport's pass, begun now when this is its first estimating layout in the frame.
    static LayoutPass& of(RenderEstimatingSliverList& sliver, toolkit::FrameScheduler& scheduler);

    [[nodiscard]] const std::vector<RenderEstimatingSliverList*>& slivers() const
    {
        return m_slivers;
    }
    [[nodiscard]] double initialPixels() const { return m_initialPixels; }
    [[nodiscard]] bool hasPendingReveal() const { return m_pendingSliver != nullptr; }
    [[nodiscard]] RenderEstimatingSliverList* pendingSliver() const { return m_pendingSliver; }
    [[nodiscard]] const std::vector<RenderEstimatingSliverList*>& laidOutSlivers() const
    {
        return m_laidOutSlivers;
    }

    SliverLayoutState& stateOf(const RenderEstimatingSliverList& sliver)
    {
        return m_states[&sliver];
    }
    // Whether the list lies on the way to the list whose reveal is pending: laid out before it
    // in this pass, or laid out while the pending one has not been yet.
    [[nodiscard]] bool isBeforePendingSliver(const RenderEstimatingSliverList& sliver) const;

private:
    explicit LayoutPass(toolkit::RenderViewport& viewport);

    std::vector<RenderEstimatingSliverList*> m_slivers;
    double m_initialPixels = 0.0;
    RenderEstimatingSliverList* m_pendingSliver = nullptr;
    std::vector<RenderEstimatingSliverList*> m_laidOutSlivers;
    std::unordered_map<const RenderEstimatingSliverList*, SliverLayoutState> m_states;
};

} // namespace lumiq
