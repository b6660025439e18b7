/*
 * Lays children out in a row or column, sharing free main-axis space by flex factor. The measure
 * step sizes inflexible children first, then divides what is left among the flexible ones; it
 * serves both dry and real layout, so the two follow the same steps. Real layout then turns the
 * totals into offsets, applying alignment, spacing and text direction. Intrinsic sizes come from a
 * separate calculation that asks the children for their intrinsic extents and lays nothing out.
 */
#include "toolkit/rendering/render_flex.h"

#include "toolkit/rendering/flex_parent_data.h"

#include <algorithm>

namespace toolkit {

// Results of measuring, in main and cross terms rather than width and height. The main and cross
// sizes end up constrained; allocated does not, so it can exceed main when the children overflow.
struct RenderFlex::Sizes {
    double main = 0.0;
    double cross = 0.0;
    // Space taken by the children and the spacing between them.
    double allocated = 0.0;
    // Largest distance from a child's top to its baseline; stays 0 unless a row aligned by
    // baseline is really laid out.
    double maxAscent = 0.0;
};

namespace {

double mainOf(QSizeF size, bool horizontal)
{
    return horizontal ? size.width() : size.height();
}

double crossOf(QSizeF size, bool horizontal)
{
    return horizontal ? size.height() : size.width();
}

// The cast is unchecked and relies on setupParentData having given the child this type of data.
const FlexParentData& flexData(const RenderBox& child)
{
    return *static_cast<const FlexParentData*>(child.parentData());
}

} // namespace

void RenderFlex::setOptions(const FlexOptions& options)
{
    if (options == m_options)
        return;
    m_options = options;
    markNeedsLayout();
}

void RenderFlex::setupParentData(RenderObject& child)
{
    child.ensureParentData<FlexParentData>();
}

// Pass::Dry asks for sizes and leaves the children's layout alone; Pass::Real lays them out, which
// performLayout needs before it reads their sizes.
RenderFlex::Sizes RenderFlex::measure(const BoxConstraints& constraints, Pass pass)
{
    const bool horizontal = m_options.direction == Axis::Horizontal;
    const double maxMain = horizontal ? constraints.maxWidth : constraints.maxHeight;
    const double maxCross = horizontal ? constraints.maxHeight : constraints.maxWidth;
    // An unbounded main axis has no free space to share, so flexible children are then sized like
    // inflexible ones.
    const bool canFlex = maxMain < kInfinity;
    const bool stretch = m_options.crossAxisAlignment == CrossAxisAlignment::Stretch;

    const auto childConstraints = [&](double minMain, double childMaxMain) {
        // Stretch makes the cross extent tight, but an infinite one cannot be filled, so the
        // minimum falls back to 0.
        const double minCross = stretch && maxCross < kInfinity ? maxCross : 0.0;
        return horizontal ? BoxConstraints{minMain, childMaxMain, minCross, maxCross}
                          : BoxConstraints{minCross, maxCross, minMain, childMaxMain};
    };
    const auto place = [&](RenderBox& child, const BoxConstraints& childConstraints) {
        if (pass == Pass::Dry)
            return child.dryLayout(childConstraints);
        child.layout(childConstraints, ParentUsesSize::Yes);
        return child.size();
    };

    Sizes sizes;
    const auto& kids = children();
    // The count is unsigned, so subtracting 1 from an empty list would wrap to a huge number.
    if (!kids.empty())
        sizes.allocated = m_options.spacing * double(kids.size() - 1);
    int totalFlex = 0;
    for (RenderBox* child : kids) {
        const int flex = flexData(*child).flex;
        if (flex > 0 && canFlex) {
            totalFlex += flex;
            continue;
        }
        // Inflexible children get no main-axis limit, which means they can overflow the box.
        const QSizeF size = place(*child, childConstraints(0.0, kInfinity));
        sizes.allocated += mainOf(size, horizontal);
        sizes.cross = std::max(sizes.cross, crossOf(size, horizontal));
    }
    if (totalFlex > 0) {
        // With 300 available, 100 allocated and flex factors 1 and 3, one unit is 50 and the
        // shares are 50 and 150. If the inflexible children already overflow, the shares are 0.
        const double perFlex = std::max(0.0, maxMain - sizes.allocated) / totalFlex;
        for (RenderBox* child : kids) {
            const FlexParentData& data = flexData(*child);
            if (data.flex <= 0)
                continue;
            const double share = perFlex * data.flex;
            // A tight child must fill its share; a loose one may be smaller, and what it leaves
            // unused is not handed to other flexible children but counts as remaining space for
            // the alignment.
            const double minMain = data.fit == FlexFit::Tight ? share : 0.0;
            const QSizeF size = place(*child, childConstraints(minMain, share));
            sizes.allocated += mainOf(size, horizontal);
            sizes.cross = std::max(sizes.cross, crossOf(size, horizontal));
        }
    }
    if (pass == Pass::Real && horizontal &&
        m_options.crossAxisAlignment == CrossAxisAlignment::Baseline) {
        double maxDescent = 0.0;
        for (RenderBox* child : kids) {
            if (const auto baseline = child->distanceToBaseline()) {
                sizes.maxAscent = std::max(sizes.maxAscent, *baseline);
                maxDescent = std::max(maxDescent, child->size().height() - *baseline);
            }
        }
        // Aligned children can need more than the tallest one: 20 above and 4 below the baseline
        // next to 12 above and 10 below gives 30, though the taller child is 24.
        sizes.cross = std::max(sizes.cross, sizes.maxAscent + maxDescent);
    }
    // Filling the axis needs a finite maximum; otherwise the box wraps its children.
    const double idealMain =
        m_options.mainAxisSize == MainAxisSize::Max && canFlex ? maxMain : sizes.allocated;
    if (horizontal) {
        sizes.main = constraints.constrainWidth(idealMain);
        sizes.cross = constraints.constrainHeight(sizes.cross);
    } else {
        sizes.main = constraints.constrainHeight(idealMain);
        sizes.cross = constraints.constrainWidth(sizes.cross);
    }
    return sizes;
}

QSizeF RenderFlex::computeDryLayout(const BoxConstraints& constraints)
{
    const Sizes sizes = measure(constraints, Pass::Dry);
    return m_options.direction == Axis::Horizontal ? QSizeF(sizes.main, sizes.cross)
                                                   : QSizeF(sizes.cross, sizes.main);
}

void RenderFlex::performLayout()
{
    const bool horizontal = m_options.direction == Axis::Horizontal;
    const Sizes sizes = measure(constraints(), Pass::Real);
    setSize(horizontal ? QSizeF(sizes.main, sizes.cross) : QSizeF(sizes.cross, sizes.main));

    const auto& kids = children();
    const double count = double(kids.size());
    // Overflowing children leave 0 here, so they are packed from the start and run past the end.
    const double remaining = std::max(0.0, sizes.main - sizes.allocated);
    double leading = 0.0;
    double between = 0.0;
    // With 60 remaining and three children, SpaceBetween puts 30 in each gap, SpaceAround 20 with
    // 10 at the ends, and SpaceEvenly 15 everywhere.
    switch (m_options.mainAxisAlignment) {
    case MainAxisAlignment::Start:
        break;
    case MainAxisAlignment::End:
        leading = remaining;
        break;
    case MainAxisAlignment::Center:
        leading = remaining / 2;
        break;
    case MainAxisAlignment::SpaceBetween:
        between = count > 1 ? remaining / (count - 1) : 0.0;
        break;
    case MainAxisAlignment::SpaceAround:
        between = count > 0 ? remaining / count : 0.0;
        leading = between / 2;
        break;
    case MainAxisAlignment::SpaceEvenly:
        between = remaining / (count + 1);
        leading = between;
        break;
    }
    // Added after the division because the spacing was already counted in allocated and so is not
    // part of the remaining space.
    between += m_options.spacing;

    const bool rightToLeft = m_options.textDirection == TextDirection::RightToLeft;
    // Text direction mirrors the horizontal axis: the main axis of a row, the cross axis of a
    // column.
    const bool flipMain = horizontal && rightToLeft;
    const bool flipCross = !horizontal && rightToLeft;
    double position = leading;
    for (RenderBox* child : kids) {
        const double childMain = mainOf(child->size(), horizontal);
        const double childCross = crossOf(child->size(), horizontal);
        double crossPosition = 0.0;
        switch (m_options.crossAxisAlignment) {
        case CrossAxisAlignment::Start:
        case CrossAxisAlignment::Stretch:
            crossPosition = flipCross ? sizes.cross - childCross : 0.0;
            break;
        case CrossAxisAlignment::End:
            crossPosition = flipCross ? 0.0 : sizes.cross - childCross;
            break;
        case CrossAxisAlignment::Center:
            crossPosition = (sizes.cross - childCross) / 2;
            break;
        case CrossAxisAlignment::Baseline:
            // A child without a baseline stays at 0.
            if (const auto baseline = horizontal ? child->distanceToBaseline() : std::nullopt)
                crossPosition = sizes.maxAscent - *baseline;
            break;
        }
        // Position runs from the logical start, so right to left it is measured from the right
        // edge: in a box 300 wide, a child 50 wide at position 10 lands at x = 240.
        const double mainPosition = flipMain ? sizes.main - position - childMain : position;
        child->parentData()->offset = horizontal ? QPointF(mainPosition, crossPosition)
                                                 : QPointF(crossPosition, mainPosition);
        position += childMain + between;
    }
}

// The extent is the given size on the other axis: the cross extent when alongMain is set, the main
// extent otherwise.
double RenderFlex::intrinsic(double extent, bool alongMain, bool minimum)
{
    const bool horizontal = m_options.direction == Axis::Horizontal;
    const auto mainSize = [&](RenderBox& child, double crossExtent) {
        if (horizontal)
            return minimum ? child.minIntrinsicWidth(crossExtent)
                           : child.maxIntrinsicWidth(crossExtent);
        return minimum ? child.minIntrinsicHeight(crossExtent)
                       : child.maxIntrinsicHeight(crossExtent);
    };
    const auto crossSize = [&](RenderBox& child, double mainExtent) {
        if (horizontal)
            return minimum ? child.minIntrinsicHeight(mainExtent)
                           : child.maxIntrinsicHeight(mainExtent);
        return minimum ? child.minIntrinsicWidth(mainExtent) : child.maxIntrinsicWidth(mainExtent);
    };
    const auto& kids = children();
    const double spacing = kids.empty() ? 0.0 : m_options.spacing * double(kids.size() - 1);
    int totalFlex = 0;
    if (alongMain) {
        double inflexible = spacing;
        double maxFlexFraction = 0.0;
        for (RenderBox* child : kids) {
            const int flex = flexData(*child).flex;
            totalFlex += std::max(flex, 0);
            const double size = mainSize(*child, extent);
            // The neediest child sets the size of one flex unit. Flexible children of 50 with flex
            // 1 and 60 with flex 2 need 50 and 30 per unit, so together they take 50 * 3 = 150.
            if (flex > 0)
                maxFlexFraction = std::max(maxFlexFraction, size / flex);
            else
                inflexible += size;
        }
        return inflexible + maxFlexFraction * totalFlex;
    }
    double inflexibleMain = spacing;
    double result = 0.0;
    for (RenderBox* child : kids) {
        const int flex = flexData(*child).flex;
        if (flex > 0) {
            totalFlex += flex;
            continue;
        }
        // An inflexible child is assumed to take its maximum main size, and its cross size is then
        // asked for at that extent.
        const double main =
            horizontal ? child->maxIntrinsicWidth(kInfinity) : child->maxIntrinsicHeight(kInfinity);
        inflexibleMain += main;
        result = std::max(result, crossSize(*child, main));
    }
    // Mirrors the sharing in measure: extent 300 with 100 inflexible and total flex 4 gives 50 per
    // unit. With an infinite extent the flexible children are asked without a limit.
    const double perFlex = totalFlex > 0 && extent < kInfinity
                               ? std::max(0.0, extent - inflexibleMain) / totalFlex
                               : kInfinity;
    for (RenderBox* child : kids) {
        const int flex = flexData(*child).flex;
        if (flex > 0)
            result = std::max(result,
                              crossSize(*child, perFlex < kInfinity ? perFlex * flex : kInfinity));
    }
    return result;
}

double RenderFlex::computeMinIntrinsicWidth(double height)
{
    // A width lies along the main axis just for a row; for a column the same call asks for the
    // cross size.
    return intrinsic(height, m_options.direction == Axis::Horizontal, true);
}

double RenderFlex::computeMaxIntrinsicWidth(double height)
{
    return intrinsic(height, m_options.direction == Axis::Horizontal, false);
}

double RenderFlex::computeMinIntrinsicHeight(double width)
{
    return intrinsic(width, m_options.direction == Axis::Vertical, true);
}

double RenderFlex::computeMaxIntrinsicHeight(double width)
{
    return intrinsic(width, m_options.direction == Axis::Vertical, false);
}

std::optional<double> RenderFlex::computeDistanceToBaseline()
{
    return highestChildBaseline();
}

} // namespace toolkit
