/*
 * The child's offset lives in its parent data; painting adds it and hit testing subtracts it.
 */
#include "toolkit/rendering/render_shifted_box.h"

#include "toolkit/rendering/painting_context.h"

namespace toolkit {

QPointF RenderShiftedBox::childOffset() const
{
    return child() ? child()->parentData()->offset : QPointF();
}

void RenderShiftedBox::setChildOffset(QPointF offset)
{
    if (child())
        child()->parentData()->offset = offset;
}

std::optional<double> RenderShiftedBox::computeDistanceToBaseline()
{
    if (!child())
        return std::nullopt;
    const auto baseline = child()->distanceToBaseline();
    if (!baseline)
        return std::nullopt;
    // Converts to this box's coordinates: a baseline at 12 in a child placed 8 down is at 20 here.
    return *baseline + childOffset().y();
}

void RenderShiftedBox::paint(PaintingContext& context, QPointF offset)
{
    if (child())
        context.paintChild(*child(), offset + childOffset());
}

bool RenderShiftedBox::hitTestChildren(HitTestResult& result, QPointF position)
{
    // With the child at (8, 8), a position of (10, 10) reaches it as (2, 2).
    return child() && child()->hitTest(result, position - childOffset());
}

} // namespace toolkit
