#include "toolkit/widgets/inherited_element.h"

#include <typeindex>

namespace toolkit {

std::unique_ptr<Element> InheritedComponent::createElement() const
{
    return std::make_unique<InheritedElement>();
}

void InheritedElement::addDependent(Element& dependent, std::optional<int> aspect)
{
    Dependency& dependency = m_dependents[&dependent];
    if (aspect)
        dependency.aspects.insert(*aspect);
    else
        dependency.everything = true;
}

void InheritedElement::updateInheritance()
{
    auto scopes = m_parent && m_parent->m_inherited
                      ? std::make_shared<InheritedMap>(*m_parent->m_inherited)
                      : std::make_shared<InheritedMap>();
    (*scopes)[std::type_index(typeid(component()))] = this;
    m_inherited = std::move(scopes);
}

void InheritedElement::update(ComponentPtr component)
{
    const ComponentPtr old = componentPtr();
    Element::update(std::move(component));
    const InheritedComponent& next = inheritedComponent();
    const auto& previous = static_cast<const InheritedComponent&>(*old);
    if (next.updateShouldNotify(previous)) {
        // A dependant's rebuild may register or drop dependencies; notify from a copy.
        const auto dependents = m_dependents;
        for (const auto& [dependent, dependency] : dependents) {
            if (dependency.everything ||
                next.updateShouldNotifyDependent(previous, dependency.aspects))
                dependent->didChangeDependencies();
        }
    }
    m_dirty = true;
    rebuild();
}

void InheritedElement::unmount()
{
    m_dependents.clear();
    ComponentElement::unmount();
}

} // namespace toolkit
