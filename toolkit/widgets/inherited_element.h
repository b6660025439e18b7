#pragma once

#include "toolkit/widgets/element.h"
#include "toolkit/widgets/inherited_component.h"

#include <map>
#include <optional>
#include <set>
#include <unordered_set>

namespace toolkit {

// The element of a scope: tracks its dependants and the aspects each one asked for.
class InheritedElement final : public ComponentElement {
public:
    [[nodiscard]] const InheritedComponent& inheritedComponent() const
    {
        return static_cast<const InheritedComponent&>(component());
    }
    [[nodiscard]] std::size_t dependentCount() const { return m_dependents.size(); }

protected:
    void update(ComponentPtr component) override;
    void updateInheritance() override;
    void unmount() override;
    ComponentPtr build() override { return inheritedComponent().child(); }

private:
    friend class Element;

    void addDependent(Element& dependent) { m_dependents.insert(&dependent); }
    void removeDependent(Element& dependent) { m_dependents.erase(&dependent); }

    // What each dependant asked for is kept by the dependant.
    std::unordered_set<Element*> m_dependents;
};

} // namespace toolkit
