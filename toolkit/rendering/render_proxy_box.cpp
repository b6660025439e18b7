/*
 * Forwards layout, intrinsic sizes, the baseline, painting and hit tests to the child, with a
 * neutral answer when there is none. The child sits at the origin, so offsets and positions pass
 * through untranslated.
 */
#include "toolkit/rendering/render_proxy_box.h"

#include "toolkit/rendering/painting_context.h"

namespace toolkit {

QSizeF RenderProxyBox::computeDryLayout(const BoxConstraints& constraints)
{
    // Must give the same size as performLayout for the same constraints, with or without a child.
    return child() ? child()->dryLayout(constraints) : constraints.smallest();
}

void RenderProxyBox::performLayout()
{
    if (!child()) {
        setSize(constraints().smallest());
        return;
    }
    // The child's size is read right after, so the layout call declares that this box depends on
    // it.
    child()->layout(constraints(), ParentUsesSize::Yes);
    setSize(child()->size());
}

double RenderProxyBox::computeMinIntrinsicWidth(double height)
{
    return child() ? child()->minIntrinsicWidth(height) : 0.0;
}

double RenderProxyBox::computeMaxIntrinsicWidth(double height)
{
    return child() ? child()->maxIntrinsicWidth(height) : 0.0;
}

double RenderProxyBox::computeMinIntrinsicHeight(double width)
{
    return child() ? child()->minIntrinsicHeight(width) : 0.0;
}

double RenderProxyBox::computeMaxIntrinsicHeight(double width)
{
    return child() ? child()->maxIntrinsicHeight(width) : 0.0;
}

std::optional<double> RenderProxyBox::computeDistanceToBaseline()
{
    // No child means no baseline, which differs from a baseline at 0.
    return child() ? child()->distanceToBaseline() : std::nullopt;
}

void RenderProxyBox::paint(PaintingContext& context, QPointF offset)
{
    if (child())
        context.paintChild(*child(), offset);
}

bool RenderProxyBox::hitTestChildren(HitTestResult& result, QPointF position)
{
    return child() && child()->hitTest(result, position);
}

} // namespace toolkit
