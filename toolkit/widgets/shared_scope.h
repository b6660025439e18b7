#pragma once

#include "toolkit/widgets/inherited_component.h"

#include <memory>
#include <typeinfo>

namespace toolkit {

// Publishes a scope of type S made once and shared by many places of the tree (a look made per
// theme), so that each place holds a pointer instead of a copy of its values and a rebuild
// compares them by identity first. Lookups of S below find the shared scope.
template <typename S>
class SharedScope final : public InheritedComponent {
public:
    SharedScope(std::shared_ptr<const S> scope, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_scope(std::move(scope))
    {
        static const InheritedKey kKey = inheritedKeyOf(typeid(S));
        m_published = {kKey, m_scope.get()};
    }
    SharedScope(const SharedScope&) = delete;
    SharedScope& operator=(const SharedScope&) = delete;

    [[nodiscard]] std::span<const Published> alsoPublished() const override
    {
        return {&m_published, 1};
    }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        const auto& previous = static_cast<const SharedScope&>(old);
        return m_scope != previous.m_scope && m_scope->updateShouldNotify(*previous.m_scope);
    }
    [[nodiscard]] bool updateShouldNotifyDependent(const InheritedComponent& old,
                                                   const std::set<int>& aspects) const override
    {
        const auto& previous = static_cast<const SharedScope&>(old);
        return m_scope->updateShouldNotifyDependent(*previous.m_scope, aspects);
    }

private:
    std::shared_ptr<const S> m_scope;
    Published m_published;
};

} // namespace toolkit
