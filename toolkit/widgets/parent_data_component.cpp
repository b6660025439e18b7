/*
 * Writes layout data onto the child's render box after each component update and whenever that box
 * changes, requesting layout only if the data changed.
 */
#include "toolkit/widgets/parent_data_component.h"

#include "toolkit/rendering/render_box.h"

namespace toolkit {

std::unique_ptr<Element> ParentDataComponent::createElement() const
{
    return std::make_unique<ParentDataElement>();
}

void ParentDataElement::update(ComponentPtr component)
{
    ComponentElement::update(std::move(component));
    apply();
}

void ParentDataElement::childRenderBoxChanged()
{
    // Runs before the ancestors hear of the new box, so they find its data already set.
    apply();
    ComponentElement::childRenderBoxChanged();
}

void ParentDataElement::apply()
{
    RenderBox* box = findRenderBox();
    if (!box)
        return;
    const auto& data = static_cast<const ParentDataComponent&>(component());
    // The data is written even when the box has no parent yet.
    if (data.applyParentData(*box) && box->parent())
        box->parent()->markNeedsLayout();
}

} // namespace toolkit
