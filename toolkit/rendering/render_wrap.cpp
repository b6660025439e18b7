/*
 * Flows children into runs and works out the box's size, with one routine, arrange, serving dry
 * layout, real layout and the cross-axis intrinsics. It measures the children, breaks them into
 * runs, sums the runs into a size, and only in the real pass writes each child's offset. Sharing
 * that path keeps the dry size in step with the real one. Intrinsics along the runs skip it and
 * combine the children's own intrinsics instead.
 */
#include "toolkit/rendering/render_wrap.h"

#include <algorithm>
#include <vector>

namespace toolkit {
namespace {

// A stretch of consecutive children by index, so the runs stay valid against both the sizes and
// the children; main includes the spacing between items, cross is the thickest child.
struct Run {
    std::size_t first = 0;
    std::size_t count = 0;
    double main = 0.0;
    double cross = 0.0;
};

// The leading space and the space between items that an alignment gives `count` items in
// `free` room.
std::pair<double, double> distribute(WrapAlignment alignment, double free, std::size_t count,
                                     double spacing)
{
    // Content that overflows a constrained box gives negative room; taking it as zero keeps the
    // items starting at the leading edge with their plain spacing instead of overlapping.
    free = std::max(free, 0.0);
    const auto n = double(count);
    switch (alignment) {
    case WrapAlignment::Start:
        return {0.0, spacing};
    case WrapAlignment::End:
        return {free, spacing};
    case WrapAlignment::Center:
        return {free / 2, spacing};
    case WrapAlignment::SpaceBetween:
        // With 24 free, three items and no spacing, this gives gaps of 12, SpaceAround a lead of 4
        // and gaps of 8, and SpaceEvenly 6 for both. A single item has no gap to widen, and the
        // check avoids dividing by zero.
        return {0.0, count > 1 ? spacing + free / (n - 1) : spacing};
    case WrapAlignment::SpaceAround:
        return {free / n / 2, spacing + free / n};
    case WrapAlignment::SpaceEvenly:
        return {free / (n + 1), spacing + free / (n + 1)};
    }
    return {0.0, spacing};
}

} // namespace

void RenderWrap::setOptions(const WrapOptions& options)
{
    if (options == m_options)
        return;
    m_options = options;
    markNeedsLayout();
}

QSizeF RenderWrap::arrange(const BoxConstraints& constraints, Pass pass)
{
    const bool horizontal = m_options.direction == Axis::Horizontal;
    const double maxMain = horizontal ? constraints.maxWidth : constraints.maxHeight;
    // Bounded along the runs, so a child alone in its run can fit, and unbounded across them, so
    // thickness is the child's own choice.
    const BoxConstraints childConstraints = horizontal ? BoxConstraints{0, maxMain, 0, kInfinity}
                                                       : BoxConstraints{0, kInfinity, 0, maxMain};
    const auto& kids = children();
    std::vector<QSizeF> sizes;
    sizes.reserve(kids.size());
    for (RenderBox* child : kids) {
        if (pass == Pass::Dry) {
            sizes.push_back(child->dryLayout(childConstraints));
        } else {
            // The sizes decide the run breaks, so a child that changes size must lay this box out
            // again.
            child->layout(childConstraints, ParentUsesSize::Yes);
            sizes.push_back(child->size());
        }
    }
    const auto mainOf = [horizontal](QSizeF size) {
        return horizontal ? size.width() : size.height();
    };
    const auto crossOf = [horizontal](QSizeF size) {
        return horizontal ? size.height() : size.width();
    };

    std::vector<Run> runs;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // With a limit of 100 and spacing 10, children of 40, 50 and 30 break into runs of 100 and
        // 30: 40 + 10 + 50 just fits, and another 10 + 30 does not.
        const double main = mainOf(sizes[i]);
        // A hair of slack, so that sizes summing to the extent by floating point still fit.
        if (runs.empty() ||
            (runs.back().count > 0 && runs.back().main + m_options.spacing + main > maxMain + 1e-9))
            runs.push_back({i, 0, 0.0, 0.0});
        Run& run = runs.back();
        run.main += (run.count > 0 ? m_options.spacing : 0.0) + main;
        run.cross = std::max(run.cross, crossOf(sizes[i]));
        ++run.count;
    }
    double longest = 0.0;
    // The empty check matters because the unsigned size() - 1 would wrap around.
    double thickness = runs.empty() ? 0.0 : m_options.runSpacing * double(runs.size() - 1);
    for (const Run& run : runs) {
        longest = std::max(longest, run.main);
        thickness += run.cross;
    }
    const QSizeF size =
        constraints.constrain(horizontal ? QSizeF(longest, thickness) : QSizeF(thickness, longest));
    // A dry pass ends before any offset is written, so measuring never moves the children.
    if (pass == Pass::Dry)
        return size;

    const double boxMain = mainOf(size);
    // Only horizontal runs are mirrored; vertical ones ignore the text direction.
    const bool flipMain = horizontal && m_options.textDirection == TextDirection::RightToLeft;
    auto [crossPosition, runGap] = distribute(m_options.runAlignment, crossOf(size) - thickness,
                                              runs.size(), m_options.runSpacing);
    for (const Run& run : runs) {
        auto [mainPosition, gap] =
            distribute(m_options.alignment, boxMain - run.main, run.count, m_options.spacing);
        for (std::size_t i = run.first; i < run.first + run.count; ++i) {
            const double childMain = mainOf(sizes[i]);
            // Never negative, as the run is as thick as its thickest child.
            const double slack = run.cross - crossOf(sizes[i]);
            const double across = m_options.crossAxisAlignment == WrapCrossAlignment::End ? slack
                                  : m_options.crossAxisAlignment == WrapCrossAlignment::Center
                                      ? slack / 2
                                      : 0.0;
            // Mirroring keeps the child order and the spacing: in a box 100 long, a first child of
            // 30 at position 0 lands at 70.
            const double along = flipMain ? boxMain - mainPosition - childMain : mainPosition;
            kids[i]->parentData()->offset = horizontal ? QPointF(along, crossPosition + across)
                                                       : QPointF(crossPosition + across, along);
            mainPosition += childMain + gap;
        }
        crossPosition += run.cross + runGap;
    }
    return size;
}

QSizeF RenderWrap::computeDryLayout(const BoxConstraints& constraints)
{
    return arrange(constraints, Pass::Dry);
}

void RenderWrap::performLayout()
{
    setSize(arrange(constraints(), Pass::Real));
}

// An infinite extent puts all the children in one run, so the result is then the thickest child.
double RenderWrap::crossExtentFor(double mainExtent)
{
    const bool horizontal = m_options.direction == Axis::Horizontal;
    const BoxConstraints constraints = horizontal ? BoxConstraints{0, mainExtent, 0, kInfinity}
                                                  : BoxConstraints{0, kInfinity, 0, mainExtent};
    const QSizeF size = arrange(constraints, Pass::Dry);
    return horizontal ? size.height() : size.width();
}

// The minimum is the longest child, since each could have a run to itself; the maximum puts all in
// one run. Lengths of 40, 50 and 30 with spacing 10 give 50 and 140.
double RenderWrap::mainIntrinsic(bool minimum)
{
    const bool horizontal = m_options.direction == Axis::Horizontal;
    double result = 0.0;
    for (RenderBox* child : children()) {
        const double extent = horizontal ? (minimum ? child->minIntrinsicWidth(kInfinity)
                                                    : child->maxIntrinsicWidth(kInfinity))
                                         : (minimum ? child->minIntrinsicHeight(kInfinity)
                                                    : child->maxIntrinsicHeight(kInfinity));
        result = minimum ? std::max(result, extent) : result + extent;
    }
    if (!minimum && !children().empty())
        result += m_options.spacing * double(children().size() - 1);
    return result;
}

double RenderWrap::computeMinIntrinsicWidth(double height)
{
    // Along the runs the given height is ignored; across them it decides where runs break, and the
    // minimum and maximum agree.
    return m_options.direction == Axis::Horizontal ? mainIntrinsic(true) : crossExtentFor(height);
}

double RenderWrap::computeMaxIntrinsicWidth(double height)
{
    return m_options.direction == Axis::Horizontal ? mainIntrinsic(false) : crossExtentFor(height);
}

double RenderWrap::computeMinIntrinsicHeight(double width)
{
    return m_options.direction == Axis::Vertical ? mainIntrinsic(true) : crossExtentFor(width);
}

double RenderWrap::computeMaxIntrinsicHeight(double width)
{
    return m_options.direction == Axis::Vertical ? mainIntrinsic(false) : crossExtentFor(width);
}

} // namespace toolkit
