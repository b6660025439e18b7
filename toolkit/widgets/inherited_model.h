#pragma once

#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/inherited_component.h"

#include <set>

namespace toolkit {

// A scope whose dependants subscribe to aspects of it (an enumeration), so that a change of one
// aspect rebuilds only the dependants of that aspect.
template <typename Aspect>
class InheritedModel : public InheritedComponent {
public:
    using InheritedComponent::InheritedComponent;

    // Whether a dependant of these aspects must rebuild; `old` is of the same type as this.
    [[nodiscard]] virtual bool updateShouldNotifyAspects(const InheritedModel& old,
                                                         const std::set<Aspect>& aspects) const = 0;

    [[nodiscard]] bool updateShouldNotifyDependent(const InheritedComponent& old,
                                                   const std::set<int>& aspects) const final
    {
        std::set<Aspect> typed;
        for (int aspect : aspects)
            typed.insert(static_cast<Aspect>(aspect));
        return updateShouldNotifyAspects(static_cast<const InheritedModel&>(old), typed);
    }

    // The nearest model of type T above the context, depending on the one aspect.
    template <typename T>
    [[nodiscard]] static const T* dependOnAspect(BuildContext& context, Aspect aspect)
    {
        return context.dependOnInherited<T>(static_cast<int>(aspect));
    }
};

} // namespace toolkit
