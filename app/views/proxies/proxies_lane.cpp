/*
 * Builds a lane as a stack: a viewport with the slivers, and above it a layer that draws a second
 * copy of a group's header while that group scrolls past the pin line. Both read the same offset
 * object, which is the list's own in the leading lane and a LaneOffset in the others. On each
 * notification the layer asks pinnedHeaderAt which header applies and rebuilds only if the answer
 * differs, so the viewport is not rebuilt by scrolling.
 */
#include "app/views/proxies/proxies_lane.h"

#include "app/views/proxies/lane_offset.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "toolkit/foundation/listenable.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/state.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace views::proxies {
namespace {

using toolkit::ComponentPtr;

// Follows the lane's offset and rebuilds only itself when the pinned header or its place
// changes, so that scrolling leaves the lane's rows alone.
class PinnedHeaderLayer final : public toolkit::StatefulComponent {
public:
    // Takes the offset apart from the options because a following lane passes its LaneOffset here,
    // not the list's offset. The copied options leave their own offset null, so read offset()
    // instead.
    PinnedHeaderLayer(toolkit::ViewportOffset& offset, const ProxiesLane::Options& lane)
        : m_offset(offset)
    {
        m_lane.spans = lane.spans;
        m_lane.inset = lane.inset;
        m_lane.headerExtent = lane.headerExtent;
        m_lane.header = lane.header;
    }

    [[nodiscard]] toolkit::ViewportOffset& offset() const { return m_offset; }
    [[nodiscard]] const ProxiesLane::Options& lane() const { return m_lane; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    toolkit::ViewportOffset& m_offset;
    // The lane's spans and header, without its slivers.
    ProxiesLane::Options m_lane;
};

class PinnedHeaderLayerState final : public toolkit::StateOf<PinnedHeaderLayer> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ProxiesLane::Options& lane = component().lane();
        toolkit::Positioned::Edges edges;
        edges.left = edges.right = 0.0;
        // The pinned top is zero or negative, so the next group pushes the header up from the
        // inset.
        edges.top = lane.inset + (m_pinned ? m_pinned->top : 0.0);
        // With nothing to pin, the layer still returns a positioned child, but one of zero size,
        // so it covers no rows.
        if (!m_pinned || !lane.header)
            return std::make_shared<toolkit::Positioned>(edges,
                                                         toolkit::ConstrainedBox::sized(0.0, 0.0));
        edges.height = lane.headerExtent;
        // Hides the rows passing under the header's upper half; its lower corners stay open
        // over the rows it heads.
        toolkit::Positioned::Edges upperHalf;
        upperHalf.left = upperHalf.right = upperHalf.top = 0.0;
        upperHalf.height = lane.headerExtent / 2;
        const toolkit::Color backdrop(
            lumiq::colorIn(lumiq::surfaceLevelOf(context), lumiq::colorSchemeOf(context)));
        return std::make_shared<toolkit::Positioned>(
            edges, std::make_shared<toolkit::Stack>(std::vector<ComponentPtr>{
                       std::make_shared<toolkit::Positioned>(
                           upperHalf, toolkit::DecoratedBox::colored(backdrop)),
                       toolkit::Positioned::fill(lane.header(m_pinned->group))}));
    }

protected:
    void initState() override { follow(); }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        // component() is already the new one here. The old subscription stays unless the offset is
        // a different object.
        if (&static_cast<const PinnedHeaderLayer&>(old).offset() != &component().offset())
            follow();
        // Spans, inset or header extent may have changed without any scrolling, so the stored pin
        // can be stale even when the offset is the same.
        m_pinned = current();
    }
    // The listener captures this state, so it must be gone before the state is.
    void dispose() override { m_subscription.reset(); }

private:
    void follow()
    {
        m_subscription = toolkit::ListenerSubscription(component().offset(), [this] {
            const std::optional<PinnedHeader> next = current();
            // While a header rests at the top, its group and top stay equal and scrolling causes
            // no rebuild; during the push, top changes with each step and the layer follows.
            if (next != m_pinned)
                setState([&] { m_pinned = next; });
        });
        m_pinned = current();
    }

    [[nodiscard]] std::optional<PinnedHeader> current() const
    {
        const ProxiesLane::Options& lane = component().lane();
        // Adding the inset moves the test from the lane's top edge to the line where headers pin:
        // at offset 100 with an inset of 60, spans are tested against 160.
        return pinnedHeaderAt(lane.spans, lane.headerExtent,
                              component().offset().pixels() + lane.inset);
    }

    std::optional<PinnedHeader> m_pinned;
    toolkit::ListenerSubscription m_subscription;
};

std::unique_ptr<toolkit::State> PinnedHeaderLayer::createState() const
{
    return std::make_unique<PinnedHeaderLayerState>();
}

class ProxiesLaneState final : public toolkit::StateOf<ProxiesLane> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        const ProxiesLane::Options& options = component().options();
        toolkit::ViewportOffset& offset = offsetOf(options);
        return std::make_shared<toolkit::Stack>(
            std::vector<ComponentPtr>{toolkit::Positioned::fill(std::make_shared<toolkit::Viewport>(
                                          offset, toolkit::AxisDirection::Down, options.slivers)),
                                      std::make_shared<PinnedHeaderLayer>(offset, options)},
            toolkit::Alignment::topLeft, toolkit::StackFit::Expand);
    }

private:
    // Picks the offset that the viewport and the header layer share. A following lane makes its
    // LaneOffset once and later only points it at the current leader, so its address survives
    // rebuilds and existing subscriptions stay valid. The options' offset must not be null.
    toolkit::ViewportOffset& offsetOf(const ProxiesLane::Options& options)
    {
        if (options.leads)
            return *options.offset;
        if (m_follower)
            m_follower->follow(*options.offset);
        else
            m_follower = std::make_unique<LaneOffset>(*options.offset);
        return *m_follower;
    }

    // Lanes after the first follow the list's offset through this; the lane's viewport, built
    // below this state, goes before it.
    std::unique_ptr<LaneOffset> m_follower;
};

} // namespace

// A span's top is where its header starts, so the group ends at top + headerExtent + rows. With
// top 100, rows 200 and a header of 50, nothing is pinned at 100, where the real header is still
// in place. At 250 the copy rests at 0, at 320 it is pushed to -20, and from 350 on it is gone.
// The first matching span wins, and no match gives none.
std::optional<PinnedHeader> pinnedHeaderAt(const std::vector<PinnedSpan>& spans,
                                           double headerExtent, double pixels)
{
    for (const PinnedSpan& span : spans) {
        const double end = span.top + span.rows;
        if (pixels > span.top && pixels < end + headerExtent)
            return PinnedHeader{span.group, std::min(0.0, end - pixels)};
    }
    return std::nullopt;
}

std::unique_ptr<toolkit::State> ProxiesLane::createState() const
{
    return std::make_unique<ProxiesLaneState>();
}

} // namespace views::proxies
