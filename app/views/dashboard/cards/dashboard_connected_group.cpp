/*
 * Lays segments out in equal shares inside a stack and keeps a paint order that changes with
 * presses. Each build first brings that order in line with the current segment count; the layout
 * builder then places the segments once the width is known. A pointer going down on a segment
 * moves its index to the end of the order and rebuilds. The order decides only what paints on top,
 * while positions come from the index, so a press never moves a segment sideways.
 */
#include "app/views/dashboard/cards/dashboard_connected_group.h"

#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/state.h"

#include <algorithm>

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;

class DashboardConnectedGroupState final : public toolkit::StateOf<DashboardConnectedGroup> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        // Indexes left over from a longer segment list must go first, or the lookup with at()
        // during layout would throw.
        const std::size_t count = component().segments().size();
        std::erase_if(m_order, [count](std::size_t index) { return index >= count; });
        // Segments never pressed paint first, in their order.
        std::vector<std::size_t> unpressed;
        // Afterwards the order holds each index below the count exactly once. With three segments
        // it starts as 0, 1, 2; pressing 0 gives 1, 2, 0; a fourth segment then joins at the
        // front, giving 3, 1, 2, 0.
        for (std::size_t index = 0; index < count; ++index)
            if (std::ranges::find(m_order, index) == m_order.end())
                unpressed.push_back(index);
        m_order.insert(m_order.begin(), unpressed.begin(), unpressed.end());
        ComponentPtr group = std::make_shared<toolkit::LayoutBuilder>(
            [this](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
                return segmentsIn(constraints.maxWidth);
            });
        if (const std::optional<double> height = component().height())
            return toolkit::ConstrainedBox::sized(std::nullopt, *height, std::move(group));
        return group;
    }

private:
    ComponentPtr segmentsIn(double width)
    {
        const auto& segments = component().segments();
        const double count = double(segments.size());
        // A width of 306 with three segments leaves 300 after two gaps, so each share is 100 and
        // the left edges are 0, 103 and 206. A width smaller than the gaps gives 0 rather than a
        // negative share. With no segments the quotient is meaningless, but the loop below then
        // places nothing.
        const double share = std::max(
            0.0, (width - DashboardConnectedGroup::kSpacing * std::max(0.0, count - 1)) / count);
        std::vector<ComponentPtr> placed;
        for (const std::size_t index : m_order) {
            toolkit::Positioned::Edges edges;
            edges.left = double(index) * (share + DashboardConnectedGroup::kSpacing);
            edges.top = 0.0;
            edges.bottom = 0.0;
            edges.width = share;
            toolkit::PointerListenerCallbacks raise;
            // Raising on pointer down, not on a finished tap, puts the segment on top while it is
            // still held.
            raise.onDown = [this, index](const toolkit::PointerEvent&) { bringToFront(index); };
            // The key follows the segment's index, not its place in the paint order, so a segment
            // can still be recognised after the children are reordered.
            placed.push_back(std::make_shared<toolkit::Positioned>(
                edges, std::make_shared<toolkit::Listener>(std::move(raise), segments.at(index)),
                toolkit::Key::value((long long)(index))));
        }
        return std::make_shared<toolkit::Stack>(std::move(placed));
    }

    void bringToFront(std::size_t index)
    {
        // A press on the segment already on top changes nothing, so it skips the rebuild.
        if (!m_order.empty() && m_order.back() == index)
            return;
        setState([&] {
            std::erase(m_order, index);
            m_order.push_back(index);
        });
    }

    // Paint order, the last on top.
    std::vector<std::size_t> m_order;
};

} // namespace

std::unique_ptr<toolkit::State> DashboardConnectedGroup::createState() const
{
    return std::make_unique<DashboardConnectedGroupState>();
}

} // namespace views::dashboard
