/*
 * Lays out a list whose item extents are mostly estimates, and corrects the scroll position when
 * measuring shows an estimate to be off. A layout keeps the children still near the window, fills
 * upwards and then downwards, and ends with either a scroll correction or a final geometry. After
 * a correction the viewport lays out again, with the measured extents stored in the element's
 * extent manager and the LayoutPass carrying state between the rounds. A jump to an unbuilt item
 * starts from an estimated offset saved as a pending reveal, which a later layout resolves once
 * the item is built.
 */
#include "lumiq_ui/sliver_list/render_object.h"

#include "lumiq_ui/sliver_list/element.h"
#include "lumiq_ui/sliver_list/layout_pass.h"
#include "lumiq_ui/sliver_list/sliver_extensions.h"

#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_viewport.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/scroll_position.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumiq {

using toolkit::RenderBox;
using toolkit::SliverGeometry;

namespace {

// Offsets that differ by less than this are the same: numerical noise asks for no relayout.
constexpr double kEstimatingListPrecision = 1e-10;

} // namespace

// Stands for an item that is not built, so that the viewport can be asked where it would be:
// a square of the item's stored extent under the list, which never lays it out or paints it.
class RenderEstimatingSliverList::StandIn final : public RenderBox {
public:
    StandIn(std::size_t index, double extent)
    {
        ensureParentData<toolkit::SliverMultiBoxAdaptorParentData>().index = int(index);
        // Being square, it has the right main-axis extent whichever way the list scrolls.
        setSize({extent, extent});
    }
};

RenderEstimatingSliverList::RenderEstimatingSliverList(EstimatingSliverElement& element,
                                                       toolkit::FrameScheduler& scheduler,
                                                       Estimator estimateExtent)
    : RenderSliverMultiBoxAdaptor(element), m_element(element), m_scheduler(scheduler),
      m_estimateExtent(std::move(estimateExtent))
{}

toolkit::RenderViewport* RenderEstimatingSliverList::viewport() const
{
    for (toolkit::RenderObject* node = parent(); node; node = node->parent()) {
        if (auto* found = dynamic_cast<toolkit::RenderViewport*>(node))
            return found;
    }
    return nullptr;
}

std::vector<RenderEstimatingSliverList*>
RenderEstimatingSliverList::slivers(toolkit::RenderViewport& viewport)
{
    std::vector<RenderEstimatingSliverList*> found;
    // Looks through nested slivers but not into boxes or into a list already found, so a list
    // inside an item's own viewport is not counted here. The function is named through
    // std::function because it passes itself on.
    std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& node) {
        if (auto* list = dynamic_cast<RenderEstimatingSliverList*>(&node)) {
            found.push_back(list);
            return;
        }
        if (dynamic_cast<toolkit::RenderSliver*>(&node))
            node.visitChildren(visit);
    };
    viewport.visitChildren(visit);
    return found;
}

// The extent manager must already have the current item count, which is why performLayout() sets
// that before it touches a child.
void RenderEstimatingSliverList::recordExtent(const RenderBox& child)
{
    m_element.extentManager().setExtent(std::size_t(indexOf(child)), mainAxisExtentOf(child));
}

// Lays out one kept child and places it behind the one before. With neither an offset of its own
// nor a laid-out predecessor it cannot be placed, and the caller drops it as leading.
std::optional<double> RenderEstimatingSliverList::relayoutChild(
    RenderBox& child, const toolkit::BoxConstraints& constraints, RenderBox* previousLaid)
{
    std::optional<double> offset = layoutOffsetOf(child);
    if (!offset && !previousLaid)
        return std::nullopt;
    child.layout(constraints, toolkit::ParentUsesSize::Yes);
    if (!offset) {
        offset = *layoutOffsetOf(*previousLaid) + mainAxisExtentOf(*previousLaid);
        setLayoutOffset(child, *offset);
    }
    recordExtent(child);
    // Clearing the next child's offset makes it follow this one's new end. If this child starts at
    // 100 and grows from 50 to 70, the next one moves from 150 to 170.
    const auto& run = children();
    const auto at = std::find(run.begin(), run.end(), &child);
    if (at + 1 != run.end())
        static_cast<toolkit::SliverMultiBoxAdaptorParentData&>(*(*(at + 1))->parentData())
            .layoutOffset.reset();
    return offset;
}

// Adds one item behind the last child, or returns false when the fill is done. Needs at least one
// child, and that child must have an offset.
bool RenderEstimatingSliverList::addTrailingChild(const LayoutPass& pass, double windowEnd,
                                                  const toolkit::BoxConstraints& constraints)
{
    RenderBox& last = *children().back();
    const std::size_t count = m_element.itemCount();
    if (std::size_t(indexOf(last)) + 1 >= count)
        return false;
    const double end = *layoutOffsetOf(last) + mainAxisExtentOf(last);
    if (end >= windowEnd) {
        // Past the window only the items on the way to a pending reveal are built.
        if (m_pendingReveal && m_pendingReveal->index < std::size_t(indexOf(last)))
            return false;
        // Within the pass, the list holding the reveal builds on until a child past the target
        // stands. A list before it builds through to its last item, because its full measured
        // extent shifts the target.
        if (!pass.hasPendingReveal())
            return false;
        if (!m_pendingReveal && !pass.isBeforePendingSliver(*this))
            return false;
    }
    RenderBox* next = obtainChild(indexOf(last) + 1, constraints);
    if (!next)
        return false;
    recordExtent(*next);
    setLayoutOffset(*next, end);
    return true;
}

// Returns how far the position must move so that the revealed item ends up where the estimate
// meant it to be, or nothing while the item is unbuilt. Needs a pending reveal.
std::optional<double> RenderEstimatingSliverList::resolvePendingReveal(const LayoutPass& pass,
                                                                       double totalAtStart)
{
    const auto& run = children();
    const auto found = std::find_if(run.begin(), run.end(), [this](const RenderBox* child) {
        return std::size_t(indexOf(*child)) == m_pendingReveal->index;
    });
    if (found == run.end())
        return std::nullopt;
    // Taken out here, so the relayout that follows the correction does not apply the reveal a
    // second time.
    const ChildScrollOffsetEstimation reveal = *std::exchange(m_pendingReveal, std::nullopt);
    const toolkit::SliverConstraints& c = constraints();
    toolkit::RenderViewport* enclosing = viewport();
    const double pixels = enclosing ? enclosing->offset().pixels() : 0.0;
    const double preceding = c.precedingScrollExtent;
    // Four errors add up: the item's offset, the extent before the list, the corrections already
    // made in this frame, and half the extent error because the item is centred. An item estimated
    // at 1000 with extent 50 but found at 1040 with extent 70 gives 40 + 10 = 50 when the rest is
    // unchanged.
    double delta = (*layoutOffsetOf(**found) - reveal.offset) +
                   (preceding - reveal.precedingExtent) + (pass.initialPixels() - pixels) +
                   (mainAxisExtentOf(**found) - reveal.extent) * 0.5;
    const double newPixels = pixels + delta;
    if (newPixels < 0.0) {
        // Stops at 0: from 20, a delta of -50 would reach -30 and so becomes -20.
        delta -= newPixels;
    } else if (enclosing) {
        if (const auto* position =
                dynamic_cast<const toolkit::ScrollPosition*>(&enclosing->offset())) {
            // The position's maximum does not include what this layout measured, so the changes
            // are added. With a maximum of 2000 and a list total that went from 2400 to 2460, the
            // limit is 2060 if nothing changed before the list.
            const double newMax = position->maxScrollExtent() - totalAtStart +
                                  m_element.extentManager().totalExtent() +
                                  (preceding - reveal.precedingExtent);
            if (newPixels > newMax)
                delta -= newPixels - newMax;
        }
    }
    return delta;
}

void RenderEstimatingSliverList::scheduleCacheRefill(const LayoutPass& pass)
{
    std::vector<RenderEstimatingSliverList*> marked;
    const auto& laidOut = pass.laidOutSlivers();
    const auto self = std::find(laidOut.begin(), laidOut.end(), this);
    // Lists laid out before this one are left out; this one, those after it and those not laid out
    // yet are marked.
    for (RenderEstimatingSliverList* sliver : pass.slivers()) {
        const auto at = std::find(laidOut.begin(), laidOut.end(), sliver);
        if (at == laidOut.end() || at >= self)
            marked.push_back(sliver);
    }
    // Waits for the end of the frame, because this is called in the middle of a layout. The
    // callback does nothing once this list's element is gone.
    m_scheduler.addPostFrameCallback([marked, alive = m_element.lifetime()](toolkit::FrameTime) {
        if (alive.expired())
            return;
        for (RenderEstimatingSliverList* sliver : marked) {
            if (sliver->isAttached())
                sliver->markNeedsLayout();
        }
    });
}

// Every way out of performLayout() ends here. Children are placed only with a final geometry, as a
// correction leads to another layout that moves them anyway.
void RenderEstimatingSliverList::finishLayout(const SliverGeometry& geometry)
{
    setGeometry(geometry);
    if (geometry.scrollOffsetCorrection) {
        // The viewport shifts and lays out again; this layout must run then even when the
        // shift leaves the constraints as they were.
        layoutAgainUnderSameConstraints();
        return;
    }
    placeChildren();
}

void RenderEstimatingSliverList::performLayout()
{
    // 1. Pass and state.
    LayoutPass& pass = LayoutPass::of(*this, m_scheduler);
    // Lives as long as the pass, so a relayout after a correction still knows that this frame
    // started empty or discarded children.
    SliverLayoutState& state = pass.stateOf(*this);
    const toolkit::SliverConstraints& c = constraints();
    const toolkit::BoxConstraints childConstraints = c.asBoxConstraints();
    ExtentManager& extents = m_element.extentManager();
    const std::size_t count = m_element.itemCount();
    extents.setItemCount(count);

    // 2. Cross-axis change, against the first layout of this pass or of the one before.
    const bool crossAxisChanged =
        m_recordedConstraints && m_recordedConstraints->crossAxisExtent != c.crossAxisExtent;
    // Compared above before being overwritten. When the width goes from 400 to 300, the first
    // layout sees the change and records 300, so a relayout in the same pass does not count it
    // again.
    if (!state.constraintsRecorded) {
        state.constraintsRecorded = true;
        m_recordedConstraints = c;
    }
    m_element.setDidUnderflow(false);

    // 3. Start values.
    const double s = c.scrollOffset;
    const double p = c.remainingPaintExtent;
    const double v = c.viewportMainAxisExtent;
    // Read after the item count is set, so that items added by a new count do not pass for
    // measuring changes in step 12.
    const double totalAtStart = extents.totalExtent();
    double cacheStart = c.cacheOrigin + s;
    double cacheExtent = c.remainingCacheExtent;
    // True when something is scrolled, the paint window reaches the list's end, and no reveal in
    // this list or one before it is pending. With a viewport of 600 and 500 left to paint, 100
    // lies above the list, so a preceding extent of 250 means the viewport has scrolled.
    const bool anchoredAtEnd = (c.precedingScrollExtent > v - p || s > 0.0) &&
                               s + p + kEstimatingListPrecision >= totalAtStart &&
                               (!pass.hasPendingReveal() || pass.isBeforePendingSliver(*this));
    RenderBox* anchor = nullptr;
    for (RenderBox* child : children()) {
        const auto offset = layoutOffsetOf(*child);
        if (offset && *offset >= s) {
            anchor = child;
            break;
        }
    }
    // Saved before step 4, which may move or drop the anchor.
    const std::optional<double> anchorOffset =
        anchor ? layoutOffsetOf(*anchor) : std::optional<double>();

    // 4. Keep, re-lay out and sort out the current children.
    {
        int expected = children().empty() ? 0 : indexOf(*children().front());
        int leading = 0;
        int trailing = 0;
        RenderBox* previousLaid = nullptr;
        const std::vector<RenderBox*> run = children();
        // Garbage is collected by count from both ends, so once one child is trailing the rest
        // must be too, and they need no layout. With a cache window from 200 to 800, a child
        // ending at 190 is leading and one starting at 810 is trailing; touching a bound keeps it.
        for (RenderBox* child : run) {
            // A gap (the count shrank under the kept children) ends the run.
            if (trailing > 0 || indexOf(*child) != expected) {
                ++trailing;
                continue;
            }
            const std::optional<double> offset =
                relayoutChild(*child, childConstraints, previousLaid);
            if (!offset) {
                ++leading;
            } else {
                if (*offset > cacheStart + cacheExtent)
                    ++trailing;
                else if (*offset + mainAxisExtentOf(*child) < cacheStart)
                    ++leading;
                previousLaid = child;
            }
            ++expected;
        }
        if (leading > 0 || trailing > 0)
            state.discardedChildren = true;
        collectGarbage(leading, trailing);
    }

    // 5. No child kept: start from the item at the scroll offset.
    bool deferred = false;
    if (children().empty()) {
        state.startedEmpty = true;
        const std::size_t startIndex = extents.indexAtOffset(cacheStart).value_or(count);
        // Nothing of this list falls in the window, so only its total is reported. A pending
        // reveal goes on regardless, since its item can be reached only by building children.
        if (!m_pendingReveal && (startIndex >= count || c.remainingCacheExtent == 0.0)) {
            if (count == 0)
                m_element.setDidUnderflow(true);
            SliverGeometry geometry;
            geometry.scrollExtent = extents.totalExtent();
            geometry.maxPaintExtent = extents.totalExtent();
            finishLayout(geometry);
            return;
        }
        // Starts at the visible offset rather than the cache start; step 8 fills in what lies
        // above. With a count of 0 the subtraction wraps, but the value is then unused.
        const std::size_t initial =
            anchoredAtEnd ? count - 1 : extents.indexAtOffset(s).value_or(count - 1);
        RenderBox* first = count > 0 ? obtainChild(int(initial), childConstraints) : nullptr;
        if (!first) {
            finishLayout({});
            return;
        }
        // This offset rests on stored extents, so it may be off until step 9 or a correction
        // settles it.
        setLayoutOffset(*first, extents.offsetOfIndex(initial));
        // After a jump only what shows is built in this frame; the cache area in the next.
        if (state.discardedChildren && (cacheStart != s || cacheExtent != p)) {
            cacheStart = s;
            cacheExtent = p;
            scheduleCacheRefill(pass);
            deferred = true;
        }
    }

    // 6. The first child.
    RenderBox* first = children().front();
    first->layout(childConstraints, toolkit::ParentUsesSize::Yes);
    // An initial child from step 5 has been laid out but its extent is not recorded until here.
    recordExtent(*first);

    // 7. A width change keeps the first item at or below the offset in place.
    double correction = 0.0;
    // The anchor may have been collected in step 4, so it is looked up before its offset is read.
    // If items above it grew and moved it from 500 to 540, the correction is 40.
    if (crossAxisChanged && !anchoredAtEnd && anchor &&
        std::find(children().begin(), children().end(), anchor) != children().end())
        correction = *layoutOffsetOf(*anchor) - *anchorOffset;

    // 8. Leading fill: items measured above push the rest down; while the list's start lies
    // at or above the viewport's edge the position follows, so nothing on screen moves.
    double target = cacheStart + correction;
    while (true) {
        first = children().front();
        const int firstIndex = indexOf(*first);
        const double firstOffset = *layoutOffsetOf(*first);
        // A reveal above the first child keeps the fill going past the window until its item is
        // built.
        const bool revealAbove =
            m_pendingReveal && m_pendingReveal->index < std::size_t(firstIndex);
        if ((firstIndex == 0 || firstOffset <= target) && !revealAbove)
            break;
        if (firstIndex == 0)
            break;
        // The stored extent must be read before recordExtent() overwrites it, as the difference
        // drives the shift. With 50 stored, 80 measured and the first child at 200, the new child
        // goes to 150 and the others move down by 30.
        const double old = extents.extent(std::size_t(firstIndex - 1));
        RenderBox* earlier = obtainChild(firstIndex - 1, childConstraints);
        if (!earlier)
            break;
        recordExtent(*earlier);
        const double delta = mainAxisExtentOf(*earlier) - old;
        setLayoutOffset(*earlier, firstOffset - old);
        for (RenderBox* child : children()) {
            if (child == earlier)
                continue;
            if (const auto offset = layoutOffsetOf(*child))
                setLayoutOffset(*child, *offset + delta);
        }
        // When the remaining paint extent equals the viewport's, the list covers it from the top
        // edge on. A list that started empty at its end is left out, because step 12 adds the
        // whole change of the total.
        if ((!anchoredAtEnd || !state.startedEmpty) && p == v)
            correction += delta;
        // The window's content moved down by delta, so the fill's goal moves with it and no extra
        // items are built above.
        if (cacheStart > 0.0)
            target += delta;
    }

    // 9. Item 0 starts at 0.
    first = children().front();
    // Wrong estimates can leave item 0 at, say, -12. The children then move down by 12 and the
    // position follows by the same amount.
    if (indexOf(*first) == 0 && *layoutOffsetOf(*first) != 0.0) {
        const double shift = -*layoutOffsetOf(*first);
        for (RenderBox* child : children()) {
            if (const auto offset = layoutOffsetOf(*child))
                setLayoutOffset(*child, *offset + shift);
        }
        correction += shift;
    }

    // 10. Trailing fill.
    while (addTrailingChild(pass, cacheStart + cacheExtent, childConstraints)) {
    }

    // 11. A pending reveal whose item now stands moves the position by the estimate's error.
    if (m_pendingReveal) {
        // No value means that the item is still unbuilt, and the reveal stays pending for a later
        // layout.
        if (const auto delta = resolvePendingReveal(pass, totalAtStart)) {
            if (std::abs(*delta) > kEstimatingListPrecision) {
                finishLayout(SliverGeometry::correction(*delta));
                return;
            }
            // The reveal accounts for every earlier shift.
            correction = 0.0;
        }
    }

    // 12. A list scrolled to its end keeps its end in place while its items are measured.
    if (anchoredAtEnd && (crossAxisChanged || state.startedEmpty) &&
        extents.totalExtent() != totalAtStart)
        correction += extents.totalExtent() - totalAtStart;

    // 13. Report.
    if (std::abs(correction) > kEstimatingListPrecision) {
        finishLayout(SliverGeometry::correction(correction));
        return;
    }
    const double total = extents.totalExtent();
    const RenderBox& last = *children().back();
    const double lastEnd = *layoutOffsetOf(last) + mainAxisExtentOf(last);
    // Measured from the window the viewport asked for, not from the start that step 5 may have
    // narrowed. With that window starting at 750 and the last child ending at 1900, 1150 is used,
    // cut to the remaining cache extent.
    double cacheOut = std::clamp(lastEnd - (c.cacheOrigin + s), 0.0, c.remainingCacheExtent);
    double painted = paintOffsetWithin(c, *layoutOffsetOf(*children().front()), total);
    // Snapped to the full extent, so that rounding noise neither reports an underflow nor defeats
    // the exact comparison below.
    if (std::abs(p - painted) < kEstimatingListPrecision)
        painted = p;
    // The cache area was put off to the next frame, yet it is reported as used up as long as the
    // visible part is filled.
    if (deferred && painted == p)
        cacheOut = c.remainingCacheExtent;
    SliverGeometry geometry =
        SliverGeometry::of(total, painted, cacheOut, total, total > p || s > 0.0);
    if (painted < p)
        m_element.setDidUnderflow(true);
    finishLayout(geometry);
}

// Answers with the estimated offset of an unbuilt item and saves the figures behind it, so that
// resolvePendingReveal() can later work out how far each was off. The index must lie within the
// stored extents.
double RenderEstimatingSliverList::estimatedOffsetOf(std::size_t index)
{
    // What the slivers before this one scroll, up to where this list stands among them.
    double preceding = 0.0;
    toolkit::RenderViewport* enclosing = viewport();
    if (enclosing) {
        for (toolkit::RenderSliver* sliver : enclosing->slivers()) {
            if (sliver == this)
                break;
            bool contains = false;
            for (toolkit::RenderObject* node = parent(); node; node = node->parent()) {
                if (node == sliver) {
                    contains = true;
                    break;
                }
            }
            // For a list nested in another sliver, only the part of that sliver in front of the
            // list counts. If 700 precedes the list and 500 precedes the outer sliver, 200 is
            // added.
            if (contains) {
                preceding += constraints().precedingScrollExtent -
                             sliver->constraints().precedingScrollExtent;
                break;
            }
            preceding += sliver->geometry().scrollExtent;
        }
    }
    ExtentManager& extents = m_element.extentManager();
    m_pendingReveal = ChildScrollOffsetEstimation{index, extents.offsetOfIndex(index),
                                                  extents.extent(index), preceding, std::nullopt};
    if (OffsetToRevealContext* context = OffsetToRevealContext::innermost()) {
        context->callbacks.push_back([this, enclosing](const toolkit::RevealedOffset& result) {
            const auto* position =
                enclosing ? dynamic_cast<const toolkit::ScrollPosition*>(&enclosing->offset())
                          : nullptr;
            if (!position || !m_pendingReveal)
                return;
            // A position cannot come to rest outside its range, so such a result is not kept as a
            // target; LayoutPass would otherwise take the difference for a user's scroll.
            if (result.offset >= position->minScrollExtent() &&
                result.offset <= position->maxScrollExtent())
                m_pendingReveal->targetPixels = result.offset;
        });
    }
    if (enclosing) {
        // Lists up to this one must be laid out again, as their measured extents shift the target.
        // Earlier reveals are cleared because a pass takes the first one it finds; the break comes
        // before the clearing, so this list keeps its own.
        for (RenderEstimatingSliverList* sliver : slivers(*enclosing)) {
            sliver->markNeedsLayout();
            if (sliver == this)
                break;
            sliver->clearPendingReveal();
        }
    }
    return m_pendingReveal->offset;
}

double RenderEstimatingSliverList::childScrollOffset(const toolkit::RenderObject& child) const
{
    const auto& run = children();
    // Built children, and questions asked outside a reveal, get the base class's answer and leave
    // no pending reveal.
    if (std::find(run.begin(), run.end(), &child) != run.end() ||
        !OffsetToRevealContext::innermost())
        return RenderSliverMultiBoxAdaptor::childScrollOffset(child);
    // Asked where an item that is not built would be: the estimate, and the list remembers
    // to make it exact once it builds the item. The answer is a query of the tree, but it is
    // how the reveal reaches the list.
    const auto& box = static_cast<const RenderBox&>(child);
    return const_cast<RenderEstimatingSliverList*>(this)->estimatedOffsetOf(
        std::size_t(indexOf(box)));
}

double RenderEstimatingSliverList::offsetToRevealIndex(std::size_t index)
{
    ExtentManager& extents = m_element.extentManager();
    toolkit::RenderViewport* enclosing = viewport();
    // The count is that of the last layout, so an item added since then gives no number until the
    // list is laid out again; jumpToIndex() then does nothing.
    if (index >= extents.itemCount() || !enclosing)
        return std::numeric_limits<double>::quiet_NaN();
    // Under the list only while the viewport is asked; the list is laid out again anyway.
    StandIn standIn(index, extents.extent(index));
    adoptChild(standIn);
    const double offset = revealOffsetWithContext(*enclosing, standIn).offset;
    dropChild(standIn);
    return offset;
}

} // namespace lumiq
