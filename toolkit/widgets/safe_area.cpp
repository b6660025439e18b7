/*
 * Turns the media padding into real padding around the child and, on the chosen edges, removes it
 * from the media facts the child sees.
 */
#include "toolkit/widgets/safe_area.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"

#include <algorithm>

namespace toolkit {

EdgeInsets SafeArea::insetsFor(const EdgeInsets& padding, SafeEdges edges,
                               const EdgeInsets& minimum)
{
    const auto side = [](bool on, double pad, double least) {
        // An edge that is off gets 0 even when a minimum is set. When on, padding 24 with minimum
        // 8 gives 24, and padding 0 gives 8.
        return on ? std::max(pad, least) : 0.0;
    };
    return {side(edges.left, padding.left, minimum.left), side(edges.top, padding.top, minimum.top),
            side(edges.right, padding.right, minimum.right),
            side(edges.bottom, padding.bottom, minimum.bottom)};
}

ComponentPtr SafeArea::build(BuildContext& context) const
{
    const MediaFacts* outer = MediaScope::maybeOf(context);
    MediaFacts facts = outer ? *outer : MediaFacts{};
    // Must come before the edges are zeroed below, or only the minimum would be left.
    const EdgeInsets insets = insetsFor(facts.padding, m_edges, m_minimum);
    if (m_edges.left)
        facts.padding.left = 0;
    if (m_edges.top)
        facts.padding.top = 0;
    if (m_edges.right)
        facts.padding.right = 0;
    if (m_edges.bottom)
        facts.padding.bottom = 0;
    ComponentPtr child = m_child;
    // With no scope outside, none is added inside either.
    if (outer)
        child = std::make_shared<MediaScope>(facts, std::move(child));
    return std::make_shared<Padding>(insets, std::move(child));
}

} // namespace toolkit
