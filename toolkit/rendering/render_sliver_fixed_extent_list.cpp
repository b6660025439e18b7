/*
 * Works out by division which equally long items fall in the cache area, then makes the built
 * children match that index range. Children outside the range go first, missing ones are built
 * outwards from those that stay, and the whole run is laid out and given offsets of index times
 * extent. No item has to be measured to find another's place, so no scroll correction arises here.
 */
#include "toolkit/rendering/render_sliver_fixed_extent_list.h"

#include "toolkit/rendering/render_box.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

void RenderSliverFixedExtentList::setItemExtent(std::optional<double> extent)
{
    if (extent == m_itemExtent)
        return;
    m_itemExtent = extent;
    markNeedsLayout();
}

void RenderSliverFixedExtentList::performLayout()
{
    const SliverConstraints& c = constraints();
    const double itemExtent = m_itemExtent.value_or(c.viewportMainAxisExtent);
    const double scrollOffset = c.scrollOffset + c.cacheOrigin;
    const double targetEnd = scrollOffset + c.remainingCacheExtent;
    const BoxConstraints childConstraints = c.asBoxConstraints(itemExtent, itemExtent);
    const std::optional<int> count = childManager().childCount();

    // With extent 50, a cache area from 120 to 300 gives items 2 to 5: floor(2.4) is 2, and
    // ceil(6) - 1 leaves out the item that starts right at 300. A zero extent must not reach the
    // division.
    const int firstIndex = itemExtent > 0.0 ? int(std::floor(scrollOffset / itemExtent)) : 0;
    int lastIndex = itemExtent > 0.0 && std::isfinite(targetEnd)
                        ? std::max(firstIndex, int(std::ceil(targetEnd / itemExtent)) - 1)
                        : firstIndex;
    if (count)
        lastIndex = std::min(lastIndex, *count - 1);

    const auto outside = [&](bool before) {
        return int(std::count_if(children().begin(), children().end(), [&](RenderBox* child) {
            return before ? indexOf(*child) < firstIndex : indexOf(*child) > lastIndex;
        }));
    };
    if (!children().empty()) {
        const int leading = std::min(outside(true), int(children().size()));
        // When the range is empty a child can count on both sides; the cap keeps the sum within
        // the number of children, as collectGarbage() asserts.
        const int trailing = std::min(outside(false), int(children().size()) - leading);
        collectGarbage(leading, trailing);
    }

    bool reachedEnd = count && lastIndex < firstIndex;
    // obtainChild() takes an arbitrary index only while no children stand, which is why a jump
    // clears the old run first.
    if (!reachedEnd && children().empty() && !obtainChild(firstIndex, childConstraints))
        reachedEnd = true;
    if (!children().empty()) {
        for (int index = indexOf(*children().front()) - 1; index >= firstIndex; --index)
            obtainChild(index, childConstraints);
        for (int index = indexOf(*children().back()) + 1; index <= lastIndex; ++index) {
            if (!obtainChild(index, childConstraints)) {
                reachedEnd = true;
                break;
            }
        }
    }
    for (RenderBox* child : children()) {
        child->layout(childConstraints, ParentUsesSize::Yes);
        setLayoutOffset(*child, indexOf(*child) * itemExtent);
    }

    const double leading = children().empty() ? 0.0 : *layoutOffsetOf(*children().front());
    const double end = children().empty() ? 0.0 : (indexOf(*children().back()) + 1) * itemExtent;
    double scrollExtent = end;
    // A known count gives the exact length; the estimate serves while the end is still unseen.
    if (count)
        scrollExtent = *count * itemExtent;
    else if (!reachedEnd && !children().empty())
        scrollExtent = childManager().estimateMaxScrollOffset(
            indexOf(*children().front()), indexOf(*children().back()), leading, end);
    const double paintExtent = paintOffsetWithin(c, leading, end);
    const double cacheExtent = cacheOffsetWithin(c, leading, end);
    const bool overflows = end > c.scrollOffset + c.remainingPaintExtent || c.scrollOffset > 0.0;
    setGeometry(
        SliverGeometry::of(scrollExtent, paintExtent, cacheExtent, scrollExtent, overflows));
    placeChildren();
}

} // namespace toolkit
