#pragma once

#include "toolkit/rendering/render_sliver_multi_box_adaptor.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace toolkit {
class FrameScheduler;
class RenderViewport;
} // namespace toolkit

namespace lumiq {

class EstimatingSliverElement;
class LayoutPass;

// Where a reveal put an item that was not built, so that the layout that builds it can move
// the position by how far the estimate was off.
struct ChildScrollOffsetEstimation {
    std::size_t index = 0;
    double offset = 0.0;
    double extent = 0.0;
    // What the slivers before the list scrolled at the time.
    double precedingExtent = 0.0;
    // The offset the reveal scrolled to, when it lay within the scroll bounds.
    std::optional<double> targetPixels;
};

// A lazily built list of items of any extent. Items it has not laid out count at their
// estimated extents; as it measures them it corrects the scroll position so that what is on
// screen stays still, and a list scrolled to its end stays at its end.
class RenderEstimatingSliverList final : public toolkit::RenderSliverMultiBoxAdaptor {
public:
    // An item index, or none for one estimate for every item; and the cross-axis extent.
    using Estimator = std::function<double(std::optional<std::size_t>, double crossAxisExtent)>;

    RenderEstimatingSliverList(EstimatingSliverElement& element, toolkit::FrameScheduler& scheduler,
                               Estimator estimateExtent);

    [[nodiscard]] EstimatingSliverElement& element() const { return m_element; }
    [[nodiscard]] const Estimator& estimateExtent() const { return m_estimateExtent; }
    void setEstimateExtent(Estimator estimator) { m_estimateExtent = std::move(estimator); }
    [[nodiscard]] const std::optional<toolkit::SliverConstraints>& recordedConstraints() const
    {
        return m_recordedConstraints;
    }
    [[nodiscard]] const std::optional<ChildScrollOffsetEstimation>& pendingReveal() const
    {
        return m_pendingReveal;
    }
    void clearPendingReveal() { m_pendingReveal.reset(); }

    // The scroll offset at which the item's centre sits at the viewport's centre; an estimate
    // for an item not laid out, which the next layouts make exact. Not a number for an index
    // past the items.
    [[nodiscard]] double offsetToRevealIndex(std::size_t index);

    // The nearest enclosing viewport.
    [[nodiscard]] toolkit::RenderViewport* viewport() const;
    // The estimating lists under the viewport, depth first.
    [[nodiscard]] static std::vector<RenderEstimatingSliverList*>
    slivers(toolkit::RenderViewport& viewport);

    [[nodiscard]] double childScrollOffset(const toolkit::RenderObject& child) const override;

protected:
    void performLayout() override;

private:
    class StandIn;

    [[nodiscard]] std::optional<double> relayoutChild(toolkit::RenderBox& child,
                                                      const toolkit::BoxConstraints& constraints,
                                                      toolkit::RenderBox* previousLaid);
    void recordExtent(const toolkit::RenderBox& child);
    [[nodiscard]] bool addTrailingChild(const LayoutPass& pass, double windowEnd,
                                        const toolkit::BoxConstraints& constraints);
    // A correction that ends the reveal's layout, or none when it stands where it was put.
    [[nodiscard]] std::optional<double> resolvePendingReveal(const LayoutPass& pass,
                                                             double totalAtStart);
    void scheduleCacheRefill(const LayoutPass& pass);
    void finishLayout(const toolkit::SliverGeometry& geometry);
    [[nodiscard]] double estimatedOffsetOf(std::size_t index);

    EstimatingSliverElement& m_element;
    toolkit::FrameScheduler& m_scheduler;
    Estimator m_estimateExtent;
    std::optional<toolkit::SliverConstraints> m_recordedConstraints;
    std::optional<ChildScrollOffsetEstimation> m_pendingReveal;
};

} // namespace lumiq
