/*
 * Collects the scopes above a place by walking up the elements, then rebuilds that nesting around
 * another child.
 */
#include "toolkit/widgets/captured_scopes.h"

#include "toolkit/widgets/element.h"

namespace toolkit {

CapturedScopes CapturedScopes::capture(BuildContext& context, const BuildContext* until)
{
    CapturedScopes captured;
    for (Element* element = dynamic_cast<Element*>(&context); element && element != until;
         element = element->parent()) {
        auto scope = std::dynamic_pointer_cast<const InheritedComponent>(element->componentPtr());
        if (scope)
            captured.m_scopes.push_back(std::move(scope));
    }
    return captured;
}

ComponentPtr CapturedScopes::wrap(ComponentPtr child) const
{
    // Nearest first, each copy goes around the last: scopes [inner, outer] give
    // outer(inner(child)).
    for (const auto& scope : m_scopes) {
        if (ComponentPtr copy = scope->wrap(child))
            child = std::move(copy);
    }
    return child;
}

} // namespace toolkit
