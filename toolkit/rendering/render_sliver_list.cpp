/*
 * Finds the run of children that covers the cache area by measuring them one after another. A
 * layout first works backwards through buildLeading(), then forwards through advance(), dropping
 * children before the area and stopping once its end is covered or the list runs out. Offsets are
 * rewritten from the front child onwards, so a changed extent moves the children after it. When
 * the front offset proves wrong, the layout ends with a correction in place of the usual geometry
 * and places nothing.
 */
#include "toolkit/rendering/render_sliver_list.h"

#include "toolkit/rendering/render_box.h"

#include <cmath>

namespace toolkit {

namespace {

// Below this, offsets that should agree are taken to agree.
constexpr double kPrecision = 1e-10;

} // namespace

void RenderSliverList::performLayout()
{
    const SliverConstraints& c = constraints();
    const double scrollOffset = c.scrollOffset + c.cacheOrigin;
    const double targetEnd = scrollOffset + c.remainingCacheExtent;
    const BoxConstraints childConstraints = c.asBoxConstraints();

    if (children().empty()) {
        RenderBox* first = obtainChild(0, childConstraints);
        if (!first) {
            setGeometry({});
            return;
        }
        setLayoutOffset(*first, 0.0);
    }
    if (const auto correction = buildLeading(scrollOffset, targetEnd, childConstraints)) {
        setGeometry(SliverGeometry::correction(*correction));
        return;
    }

    RenderBox* child = children().front();
    // The front child may stand from an earlier layout under other constraints, so it is laid out
    // again before its extent counts.
    child->layout(childConstraints, ParentUsesSize::Yes);
    double end = *layoutOffsetOf(*child) + mainAxisExtentOf(*child);
    std::size_t position = 0;
    bool reachedEnd = false;
    // Children wholly before the cache area go as soon as the next one stands, so a long jump
    // holds only a few children at a time.
    while (end <= scrollOffset) {
        RenderBox* next = advance(position, end, childConstraints);
        if (!next) {
            reachedEnd = true;
            break;
        }
        end += mainAxisExtentOf(*next);
        // The front goes and the next child becomes the front, so position stays 0. When no next
        // child comes, the last one is kept, so children() is not empty below.
        collectGarbage(1, 0);
    }
    while (!reachedEnd && end < targetEnd) {
        RenderBox* next = advance(position, end, childConstraints);
        if (!next) {
            reachedEnd = true;
            break;
        }
        ++position;
        end += mainAxisExtentOf(*next);
    }
    // position is the place in children() of the last child needed: with 4 children and position
    // 1, the last 2 go.
    collectGarbage(0, int(children().size() - position - 1));

    const RenderBox& first = *children().front();
    const RenderBox& last = *children().back();
    const double leading = *layoutOffsetOf(first);
    // Once the end is reached the measured length is exact; before that the manager guesses.
    const double estimated =
        reachedEnd
            ? end
            : childManager().estimateMaxScrollOffset(indexOf(first), indexOf(last), leading, end);
    const double paintExtent = paintOffsetWithin(c, leading, end);
    const double cacheExtent = cacheOffsetWithin(c, leading, end);
    const bool overflows = end > c.scrollOffset + c.remainingPaintExtent || c.scrollOffset > 0.0;
    setGeometry(SliverGeometry::of(estimated, paintExtent, cacheExtent, estimated, overflows));
    placeChildren();
}

std::optional<double> RenderSliverList::buildLeading(double scrollOffset, double targetEnd,
                                                     const BoxConstraints& childConstraints)
{
    while (true) {
        RenderBox& first = *children().front();
        const double firstOffset = layoutOffsetOf(first).value_or(0.0);
        // Child 0 must start at 0. Found at 15, it is moved there and -15 is returned; later
        // children keep stale offsets until advance() rewrites them.
        if (indexOf(first) == 0 && std::abs(firstOffset) > kPrecision) {
            // The children above were measured differently from before: the start moved.
            setLayoutOffset(first, 0.0);
            return -firstOffset;
        }
        if (firstOffset <= scrollOffset + kPrecision || indexOf(first) == 0)
            return std::nullopt;
        RenderBox* earlier = obtainChild(indexOf(first) - 1, childConstraints);
        if (!earlier)
            return std::nullopt;
        const double offset = firstOffset - mainAxisExtentOf(*earlier);
        setLayoutOffset(*earlier, offset);
        if (offset < -kPrecision && indexOf(*earlier) > 0) {
            // More children than room above: start over from here at the top.
            setLayoutOffset(*earlier, 0.0);
            return -offset;
        }
        // A jump backwards holds only the children it still needs.
        const RenderBox& last = *children().back();
        // A round builds one child and drops at most one, so the run stops growing while its tail
        // lies past the area. The size check spares the child just built.
        if (children().size() > 1 && layoutOffsetOf(last).value_or(0.0) > targetEnd)
            collectGarbage(0, 1);
    }
}

RenderBox* RenderSliverList::advance(std::size_t position, double offset,
                                     const BoxConstraints& childConstraints)
{
    RenderBox* next = nullptr;
    if (position + 1 < children().size()) {
        next = children()[position + 1];
        next->layout(childConstraints, ParentUsesSize::Yes);
    } else {
        next = obtainChild(indexOf(*children()[position]) + 1, childConstraints);
        if (!next)
            return nullptr;
    }
    setLayoutOffset(*next, offset);
    return next;
}

} // namespace toolkit
