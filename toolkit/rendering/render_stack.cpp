#include "toolkit/rendering/render_stack.h"

#include "toolkit/rendering/stack_parent_data.h"

#include <algorithm>

namespace toolkit {

namespace {

const StackParentData& stackData(const RenderBox& child)
{
    return *static_cast<const StackParentData*>(child.parentData());
}

} // namespace

void RenderStack::setAlignment(Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    markNeedsLayout();
}

void RenderStack::setFit(StackFit fit)
{
    if (fit == m_fit)
        return;
    m_fit = fit;
    markNeedsLayout();
}

void RenderStack::setupParentData(RenderObject& child)
{
    child.ensureParentData<StackParentData>();
}

BoxConstraints RenderStack::constraintsForNonPositioned(const BoxConstraints& constraints) const
{
    switch (m_fit) {
    case StackFit::Loose:
        return constraints.loosen();
    case StackFit::Expand:
        return BoxConstraints::tight(constraints.biggest());
    case StackFit::Passthrough:
        return constraints;
    }
    return constraints;
}

template <typename Measure>
QSizeF RenderStack::sizeFor(const BoxConstraints& constraints, Measure measure)
{
    const BoxConstraints inner = constraintsForNonPositioned(constraints);
    bool any = false;
    double width = constraints.minWidth;
    double height = constraints.minHeight;
    for (RenderBox* child : children()) {
        if (stackData(*child).isPositioned())
            continue;
        any = true;
        const QSizeF size = measure(*child, inner);
        width = std::max(width, size.width());
        height = std::max(height, size.height());
    }
    return any ? constraints.constrain({width, height}) : constraints.biggest();
}

QSizeF RenderStack::computeDryLayout(const BoxConstraints& constraints)
{
    return sizeFor(constraints,
                   [](RenderBox& child, const BoxConstraints& c) { return child.dryLayout(c); });
}

void RenderStack::performLayout()
{
    setSize(sizeFor(constraints(), [](RenderBox& child, const BoxConstraints& c) {
        child.layout(c, ParentUsesSize::Yes);
        return child.size();
    }));
    const QSizeF box = size();
    for (RenderBox* child : children()) {
        const StackParentData& data = stackData(*child);
        if (!data.isPositioned()) {
            child->parentData()->offset = m_alignment.inscribe(box, child->size());
            continue;
        }
        BoxConstraints childConstraints;
        if (data.left && data.right)
            childConstraints = childConstraints.tighten(
                std::max(0.0, box.width() - *data.left - *data.right), std::nullopt);
        else if (data.width)
            childConstraints = childConstraints.tighten(*data.width, std::nullopt);
        if (data.top && data.bottom)
            childConstraints = childConstraints.tighten(
                std::nullopt, std::max(0.0, box.height() - *data.top - *data.bottom));
        else if (data.height)
            childConstraints = childConstraints.tighten(std::nullopt, *data.height);
        child->layout(childConstraints, ParentUsesSize::Yes);
        const QPointF aligned = m_alignment.inscribe(box, child->size());
        const double x = data.left    ? *data.left
                         : data.right ? box.width() - *data.right - child->size().width()
                                      : aligned.x();
        const double y = data.top      ? *data.top
                         : data.bottom ? box.height() - *data.bottom - child->size().height()
                                       : aligned.y();
        child->parentData()->offset = {x, y};
    }
}

template <typename Query>
double RenderStack::largest(Query query)
{
    double result = 0.0;
    for (RenderBox* child : children()) {
        if (!stackData(*child).isPositioned())
            result = std::max(result, query(*child));
    }
    return result;
}

double RenderStack::computeMinIntrinsicWidth(double height)
{
    return largest([height](RenderBox& child) { return child.minIntrinsicWidth(height); });
}

double RenderStack::computeMaxIntrinsicWidth(double height)
{
    return largest([height](RenderBox& child) { return child.maxIntrinsicWidth(height); });
}

double RenderStack::computeMinIntrinsicHeight(double width)
{
    return largest([width](RenderBox& child) { return child.minIntrinsicHeight(width); });
}

double RenderStack::computeMaxIntrinsicHeight(double width)
{
    return largest([width](RenderBox& child) { return child.maxIntrinsicHeight(width); });
}

std::optional<double> RenderStack::computeDistanceToBaseline()
{
    return highestChildBaseline();
}

} // namespace toolkit
