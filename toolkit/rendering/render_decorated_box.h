/*
 * Declares a proxy box that keeps a decoration, its place in the paint order and the text
 * direction used to resolve it, both for painting and for hit testing.
 */
#pragma once

#include "toolkit/painting/shape_decoration.h"
#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

// Background is drawn first, so the child covers it; Foreground is drawn last and covers the
// child.
enum class DecorationPosition { Background, Foreground };

// Paints a decoration behind or in front of its child, over its whole box.
class RenderDecoratedBox final : public RenderProxyBox {
public:
    RenderDecoratedBox(ShapeDecoration decoration, DecorationPosition position,
                       TextDirection direction)
        : m_decoration(std::move(decoration)), m_position(position), m_direction(direction)
    {}

    void setDecoration(ShapeDecoration decoration);
    void setPosition(DecorationPosition position);
    void setTextDirection(TextDirection direction);

    void paint(PaintingContext& context, QPointF offset) override;

protected:
    bool hitTestSelf(QPointF position) override;

private:
    ShapeDecoration m_decoration;
    DecorationPosition m_position;
    TextDirection m_direction;
};

} // namespace toolkit
