/*
 * Lookups read the slot shared by all copies of the key, so each gives null while no element is in
 * it.
 */
#include "toolkit/widgets/global_key.h"

#include "toolkit/widgets/stateful_component.h"

namespace toolkit {

BuildContext* GlobalKey::currentContext() const
{
    return m_slot->element;
}

RenderBox* GlobalKey::currentRenderBox() const
{
    return m_slot->element ? m_slot->element->findRenderBox() : nullptr;
}

State* GlobalKey::currentStateBase() const
{
    auto* element = dynamic_cast<StatefulElement*>(m_slot->element);
    return element ? &element->state() : nullptr;
}

} // namespace toolkit
