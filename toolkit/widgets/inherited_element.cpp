/*
 * Builds a scope's table of reachable scopes and tells dependants when its component changes. The
 * table is a copy of the parent's with this scope put in, so an outer scope of the same type is
 * hidden for this subtree alone. On update, dependants are told before the scope rebuilds its own
 * child.
 */
#include "toolkit/widgets/inherited_element.h"

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

namespace toolkit {

std::unique_ptr<Element> InheritedComponent::createElement() const
{
    return std::make_unique<InheritedElement>();
}

void InheritedElement::updateInheritance()
{
    auto scopes = m_parent && m_parent->m_inherited
                      ? std::make_shared<InheritedMap>(*m_parent->m_inherited)
                      : std::make_shared<InheritedMap>();
    // Overwriting a key already present keeps one entry for each key, with the nearest scope in
    // it.
    const auto publish = [this, &scopes](InheritedKey key) {
        const auto same = std::ranges::find(*scopes, key, &InheritedMap::value_type::first);
        if (same != scopes->end())
            same->second = this;
        else
            scopes->emplace_back(key, this);
    };
    const Component& own = component();
    publish(inheritedKeyOf(typeid(own)));
    for (const InheritedComponent::Published& published : inheritedComponent().alsoPublished())
        publish(published.key);
    m_inherited = std::move(scopes);
}

void InheritedElement::update(ComponentPtr component)
{
    assert(Component::canUpdate(*m_component, *component));
    // Taken over rather than copied: each reference count is a locked instruction.
    const ComponentPtr old = std::exchange(m_component, std::move(component));
    // Both components must stay alive through the loop, since the new one is compared with the old
    // for each dependant that registered aspects.
    const InheritedComponent& next = inheritedComponent();
    const auto& previous = static_cast<const InheritedComponent&>(*old);
    if (next.updateShouldNotify(previous)) {
        // A dependant's rebuild may register or drop dependencies; notify from a copy, and
        // only those that still depend on this scope.
        const std::vector<Element*> dependents(m_dependents.begin(), m_dependents.end());
        for (Element* dependent : dependents) {
            const Dependency* dependency = dependent->dependencyOn(*this);
            if (dependency && (dependency->everything ||
                               next.updateShouldNotifyDependent(previous, *dependency->aspects)))
                dependent->didChangeDependencies();
        }
    }
    // The child can differ even when the published value does not, so the scope rebuilds whether
    // or not dependants were told.
    m_dirty = true;
    rebuild();
}

void InheritedElement::unmount()
{
    m_dependents.clear();
    ComponentElement::unmount();
}

} // namespace toolkit
