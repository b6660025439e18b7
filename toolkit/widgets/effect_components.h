#pragma once

#include "toolkit/painting/alignment.h"
#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/painting/color_matrix.h"
#include "toolkit/painting/gradient.h"
#include "toolkit/painting/rasterised_when.h"
#include "toolkit/painting/shape_border.h"
#include "toolkit/rendering/render_opacity.h"
#include "toolkit/widgets/render_component.h"

#include <QTransform>

#include <functional>

namespace toolkit {

// Paints its child as one group at an opacity. A fully transparent child is not announced to
// assistive technology unless its semantics are kept.
class Opacity final : public RenderComponent {
public:
    Opacity(double opacity, ComponentPtr child, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_opacity(opacity)
    {}
    Opacity(double opacity, SemanticsWhenTransparent semantics, ComponentPtr child, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_opacity(opacity),
          m_semantics(semantics)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    double m_opacity;
    SemanticsWhenTransparent m_semantics = SemanticsWhenTransparent::Dropped;
};

// Paints and hit-tests its child through a transform about an origin.
class Transform final : public RenderComponent {
public:
    Transform(QTransform transform, ComponentPtr child, Alignment origin = Alignment::center,
              Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_transform(transform),
          m_origin(origin)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    QTransform m_transform;
    Alignment m_origin;
};

// Clips its child to a path made from its size.
class ClipPath final : public RenderComponent {
public:
    using Clipper = std::function<QPainterPath(QSizeF size)>;

    ClipPath(Clipper clipper, ComponentPtr child, ClipBehavior behavior = ClipBehavior::AntiAlias,
             Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)),
          m_clipper(std::move(clipper)), m_behavior(behavior)
    {}

    // Clips to the outline of a shape, in the ambient reading direction.
    [[nodiscard]] static ComponentPtr shape(std::shared_ptr<const ShapeBorder> shape,
                                            ComponentPtr child,
                                            ClipBehavior behavior = ClipBehavior::AntiAlias);

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    Clipper m_clipper;
    ClipBehavior m_behavior;
};

// Paints its child through a colour matrix.
class ColorFiltered final : public RenderComponent {
public:
    ColorFiltered(ColorMatrix matrix, ComponentPtr child, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_matrix(matrix)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    ColorMatrix m_matrix;
};

// Paints its child masked by a linear gradient over its box: the child keeps the gradient's
// alpha, and is gone where the gradient is transparent.
class GradientMask final : public RenderComponent {
public:
    GradientMask(LinearGradient gradient, ComponentPtr child, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)),
          m_gradient(std::move(gradient))
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    LinearGradient m_gradient;
};

// Gives its subtree a layer of its own that repaints independently.
class RepaintBoundary final : public RenderComponent {
public:
    explicit RepaintBoundary(ComponentPtr child, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key))
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
};

// A repaint boundary whose subtree, while something above turns it, is drawn from an image of
// it taken again only when the subtree repaints: a rocking card costs a resampled image a frame.
// `when` may ask for the image under a move or a scale too.
class RasterisedBoundary final : public RenderComponent {
public:
    explicit RasterisedBoundary(ComponentPtr child, RasterisedWhen when = RasterisedWhen::Turned,
                                Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_when(when)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    RasterisedWhen m_when;
};

} // namespace toolkit
