/*
 * Declares components that paint around a single optional child, each describing a render box. The
 * constructor stores the settings, `createRenderBox` passes them to a new box, and
 * `updateRenderBox` copies them to an existing one.
 */
#pragma once

#include "toolkit/painting/shape_decoration.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/rendering/render_decorated_box.h"
#include "toolkit/widgets/render_component.h"

namespace toolkit {

// Runs a painter behind its child and another in front of it.
class CustomPaint final : public RenderComponent {
public:
    CustomPaint(std::shared_ptr<const CustomPainter> painter, ComponentPtr child = nullptr,
                std::shared_ptr<const CustomPainter> foregroundPainter = nullptr,
                QSizeF preferredSize = {}, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)),
          m_painter(std::move(painter)), m_foregroundPainter(std::move(foregroundPainter)),
          m_preferredSize(preferredSize)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    // Must cover the same values as `createRenderBox`; a setting left out here would keep its old
    // value in the box after a rebuild.
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    // Painters are shared and const, so several components can use the same one.
    std::shared_ptr<const CustomPainter> m_painter;
    std::shared_ptr<const CustomPainter> m_foregroundPainter;
    // Left out, this is a default `QSizeF`, which Qt treats as invalid (-1 by -1), not as zero.
    QSizeF m_preferredSize;
};

// Paints a decoration behind (or in front of) its child.
class DecoratedBox final : public RenderComponent {
public:
    DecoratedBox(ShapeDecoration decoration, ComponentPtr child = nullptr,
                 DecorationPosition position = DecorationPosition::Background, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)),
          m_decoration(std::move(decoration)), m_position(position)
    {}

    // A plain coloured rectangle behind the child.
    [[nodiscard]] static ComponentPtr colored(Color color, ComponentPtr child = nullptr)
    {
        // Only the first member is set; the other three are value-initialised, and the position
        // keeps its background default.
        return std::make_shared<DecoratedBox>(ShapeDecoration{color, {}, {}, {}}, std::move(child));
    }

    // Uses the context to find the text direction, which the decoration's box takes besides the
    // stored fields.
    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    ShapeDecoration m_decoration;
    DecorationPosition m_position;
};

} // namespace toolkit
