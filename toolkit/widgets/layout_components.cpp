/*
 * Connects four layout components to their render boxes: createRenderBox makes a box from the
 * component's fields, and updateRenderBox copies the fields of a newer component into a box that
 * is kept. The updates cast without a check, so each must get the kind of box that its own class
 * creates.
 */
#include "toolkit/widgets/layout_components.h"

#include "toolkit/rendering/render_align.h"
#include "toolkit/rendering/render_aspect_ratio.h"
#include "toolkit/rendering/render_constrained_box.h"
#include "toolkit/rendering/render_padding.h"

namespace toolkit {

std::unique_ptr<RenderBox> Padding::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderPadding>(m_padding);
}

void Padding::updateRenderBox(BuildContext&, RenderBox& box) const
{
    static_cast<RenderPadding&>(box).setPadding(m_padding);
}

std::unique_ptr<RenderBox> Align::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderAlign>(m_alignment, m_widthFactor, m_heightFactor);
}

void Align::updateRenderBox(BuildContext&, RenderBox& box) const
{
    // Whatever createRenderBox passes in must be set again here, or the kept box would go on with
    // the alignment or factors of the old component.
    auto& align = static_cast<RenderAlign&>(box);
    align.setAlignment(m_alignment);
    align.setFactors(m_widthFactor, m_heightFactor);
}

ComponentPtr ConstrainedBox::sized(std::optional<double> width, std::optional<double> height,
                                   ComponentPtr child)
{
    return std::make_shared<ConstrainedBox>(BoxConstraints::tightFor(width, height),
                                            std::move(child));
}

std::unique_ptr<RenderBox> ConstrainedBox::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderConstrainedBox>(m_constraints);
}

void ConstrainedBox::updateRenderBox(BuildContext&, RenderBox& box) const
{
    static_cast<RenderConstrainedBox&>(box).setAdditionalConstraints(m_constraints);
}

std::unique_ptr<RenderBox> AspectRatio::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderAspectRatio>(m_ratio);
}

void AspectRatio::updateRenderBox(BuildContext&, RenderBox& box) const
{
    static_cast<RenderAspectRatio&>(box).setAspectRatio(m_ratio);
}

} // namespace toolkit
