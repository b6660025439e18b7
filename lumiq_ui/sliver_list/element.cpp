/*
 * Ties the list's component, its extent manager and an optional list controller to the element's
 * lifetime. Mounting and updating let the base class take the component first and then attach the
 * manager to that component's controller; unmounting detaches it. Estimates and reveal offsets
 * asked for through the extent manager are passed on to the render object.
 */
#include "lumiq_ui/sliver_list/element.h"

#include "lumiq_ui/sliver_list/estimating_sliver_list.h"
#include "lumiq_ui/sliver_list/list_controller.h"
#include "lumiq_ui/sliver_list/render_object.h"

namespace lumiq {

namespace {

const EstimatingSliverList& listOf(const toolkit::Component& component)
{
    return static_cast<const EstimatingSliverList&>(component);
}

} // namespace

std::size_t EstimatingSliverElement::itemCount() const
{
    return std::size_t(std::max(0, delegate().childCount.value_or(0)));
}

double EstimatingSliverElement::estimateExtentForItem(std::optional<std::size_t> index)
{
    auto& sliver = static_cast<RenderEstimatingSliverList&>(renderObject());
    return sliver.estimateExtent()(index, sliver.constraints().crossAxisExtent);
}

double EstimatingSliverElement::offsetToRevealIndex(std::size_t index)
{
    return static_cast<RenderEstimatingSliverList&>(renderObject()).offsetToRevealIndex(index);
}

void EstimatingSliverElement::mount(toolkit::Element* parent, toolkit::ComponentPtr component,
                                    toolkit::BuildOwner* owner)
{
    SliverMultiBoxAdaptorElement::mount(parent, std::move(component), owner);
    attachController(listOf(this->component()).listController());
}

void EstimatingSliverElement::update(toolkit::ComponentPtr component)
{
    // The old count is taken first because the base update brings in the delegate that itemCount()
    // reads.
    const std::size_t countBefore = itemCount();
    SliverMultiBoxAdaptorElement::update(std::move(component));
    if (itemCount() != countBefore)
        renderObject().markNeedsLayout();
    attachController(listOf(this->component()).listController());
}

void EstimatingSliverElement::unmount()
{
    attachController(nullptr);
    SliverMultiBoxAdaptorElement::unmount();
}

void EstimatingSliverElement::attachController(ListController* controller)
{
    // An unchanged controller is left alone, so a list whose controller was since attached to
    // another list does not win it back merely by updating.
    if (controller == m_listController)
        return;
    if (m_listController)
        m_listController->detach(m_extentManager);
    m_listController = controller;
    if (m_listController)
        m_listController->attach(m_extentManager);
}

} // namespace lumiq
