/*
 * Creates the render boxes for custom painting and decoration, and on update writes the
 * component's current values into the existing box instead of replacing it.
 */
#include "toolkit/widgets/paint_components.h"

#include "toolkit/rendering/render_custom_paint.h"
#include "toolkit/widgets/direction_scope.h"

namespace toolkit {

std::unique_ptr<RenderBox> CustomPaint::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderCustomPaint>(m_painter, m_foregroundPainter, m_preferredSize);
}

void CustomPaint::updateRenderBox(BuildContext&, RenderBox& box) const
{
    // Valid because `createRenderBox` makes this very type.
    auto& paint = static_cast<RenderCustomPaint&>(box);
    paint.setPainter(m_painter);
    paint.setForegroundPainter(m_foregroundPainter);
    paint.setPreferredSize(m_preferredSize);
}

std::unique_ptr<RenderBox> DecoratedBox::createRenderBox(BuildContext& context) const
{
    return std::make_unique<RenderDecoratedBox>(m_decoration, m_position,
                                                DirectionScope::of(context));
}

void DecoratedBox::updateRenderBox(BuildContext& context, RenderBox& box) const
{
    auto& decorated = static_cast<RenderDecoratedBox&>(box);
    decorated.setDecoration(m_decoration);
    decorated.setPosition(m_position);
    // Looked up again on each update, since the direction comes from the surrounding scope and not
    // from a field of this component.
    decorated.setTextDirection(DirectionScope::of(context));
}

} // namespace toolkit
