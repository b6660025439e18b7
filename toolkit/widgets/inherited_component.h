#pragma once

#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/component.h"

#include <set>
#include <span>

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

    // A value this scope publishes under another scope's type: lookups of that type find it here.
    struct Published {
        InheritedKey key = nullptr;
        const InheritedComponent* scope = nullptr;
    };
    // What this scope publishes besides itself, so that values which always go together cost
    // one element. Every component of a type publishes the same types, and a dependant of any
    // of them rebuilds when updateShouldNotify says so for the whole.
    [[nodiscard]] virtual std::span<const Published> alsoPublished() const { return {}; }
    // What a lookup of `key` that found this scope reads.
    [[nodiscard]] const InheritedComponent* answerFor(InheritedKey key) const
    {
        for (const Published& published : alsoPublished()) {
            if (published.key == key)
                return published.scope;
        }
        return this;
    }

private:
    ComponentPtr m_child;
};

} // namespace toolkit
