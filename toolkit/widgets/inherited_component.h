#pragma once

#include "toolkit/widgets/component.h"

#include <set>

namespace toolkit {

// Publishes a value to its subtree. Descendants that look it up become its dependants; when a
// new component replaces this one, updateShouldNotify decides whether dependants rebuild at all,
// and updateShouldNotifyDependent narrows that to the aspects each dependant registered.
class InheritedComponent : public Component {
public:
    explicit InheritedComponent(ComponentPtr child, Key key = {})
        : Component(std::move(key)), m_child(std::move(child))
    {}

    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<Element> createElement() const override;

    [[nodiscard]] virtual bool updateShouldNotify(const InheritedComponent& old) const = 0;
    // A copy of this scope around another child, so that content shown elsewhere (another
    // route, an overlay) can read the same values; none when the scope is not to be copied.
    [[nodiscard]] virtual ComponentPtr wrap(ComponentPtr child) const
    {
        (void)child;
        return nullptr;
    }
    // Called only when updateShouldNotify said yes, for dependants that registered aspects.
    [[nodiscard]] virtual bool updateShouldNotifyDependent(const InheritedComponent& old,
                                                           const std::set<int>& aspects) const
    {
        (void)old;
        (void)aspects;
        return true;
    }

private:
    ComponentPtr m_child;
};

} // namespace toolkit
