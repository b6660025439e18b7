#include "toolkit/widgets/effect_components.h"

#include "toolkit/rendering/render_clip_path.h"
#include "toolkit/rendering/render_color_filter.h"
#include "toolkit/rendering/render_gradient_mask.h"
#include "toolkit/rendering/render_opacity.h"
#include "toolkit/rendering/render_repaint_boundary.h"
#include "toolkit/rendering/render_transform.h"
#include "toolkit/widgets/direction_scope.h"

namespace toolkit {

std::unique_ptr<RenderBox> Opacity::createRenderBox(BuildContext&) const
{
    auto box = std::make_unique<RenderOpacity>(m_opacity);
    box->setSemanticsWhenTransparent(m_semantics);
    return box;
}

void Opacity::updateRenderBox(BuildContext&, RenderBox& box) const
{
    auto& opacity = static_cast<RenderOpacity&>(box);
    opacity.setOpacity(m_opacity);
    opacity.setSemanticsWhenTransparent(m_semantics);
}

std::unique_ptr<RenderBox> Transform::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderTransform>(m_transform, m_origin);
}

void Transform::updateRenderBox(BuildContext&, RenderBox& box) const
{
    auto& transform = static_cast<RenderTransform&>(box);
    transform.setTransform(m_transform);
    transform.setOrigin(m_origin);
}

namespace {

// Clips to a shape's outline in the direction read while building.
class ShapeClip final : public RenderComponent {
public:
    ShapeClip(std::shared_ptr<const ShapeBorder> shape, ComponentPtr child, ClipBehavior behavior)
        : RenderComponent(onlyChild(std::move(child))), m_shape(std::move(shape)),
          m_behavior(behavior)
    {}

    std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override
    {
        auto box = std::make_unique<RenderClipPath>(RenderClipPath::Clipper{}, m_behavior);
        box->setShape(m_shape, DirectionScope::of(context));
        return box;
    }
    void updateRenderBox(BuildContext& context, RenderBox& box) const override
    {
        auto& clip = static_cast<RenderClipPath&>(box);
        clip.setShape(m_shape, DirectionScope::of(context));
        clip.setClipBehavior(m_behavior);
    }

private:
    std::shared_ptr<const ShapeBorder> m_shape;
    ClipBehavior m_behavior;
};

} // namespace

ComponentPtr ClipPath::shape(std::shared_ptr<const ShapeBorder> shape, ComponentPtr child,
                             ClipBehavior behavior)
{
    return std::make_shared<ShapeClip>(std::move(shape), std::move(child), behavior);
}

std::unique_ptr<RenderBox> ClipPath::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderClipPath>(m_clipper, m_behavior);
}

void ClipPath::updateRenderBox(BuildContext&, RenderBox& box) const
{
    auto& clip = static_cast<RenderClipPath&>(box);
    clip.setClipper(m_clipper);
    clip.setClipBehavior(m_behavior);
}

std::unique_ptr<RenderBox> ColorFiltered::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderColorFilter>(m_matrix);
}

void ColorFiltered::updateRenderBox(BuildContext&, RenderBox& box) const
{
    static_cast<RenderColorFilter&>(box).setMatrix(m_matrix);
}

std::unique_ptr<RenderBox> GradientMask::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderGradientMask>(m_gradient);
}

void GradientMask::updateRenderBox(BuildContext&, RenderBox& box) const
{
    static_cast<RenderGradientMask&>(box).setGradient(m_gradient);
}

std::unique_ptr<RenderBox> RepaintBoundary::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderRepaintBoundary>();
}

std::unique_ptr<RenderBox> RasterisedBoundary::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderRasterisedBoundary>(m_when);
}

void RasterisedBoundary::updateRenderBox(BuildContext&, RenderBox& box) const
{
    static_cast<RenderRasterisedBoundary&>(box).setWhen(m_when);
}

} // namespace toolkit
