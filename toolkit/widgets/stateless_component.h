#pragma once

#include "toolkit/widgets/component.h"
#include "toolkit/widgets/element.h"

namespace toolkit {

// A component described entirely by its own fields: it builds a tree of other components.
class StatelessComponent : public Component {
public:
    using Component::Component;

    [[nodiscard]] virtual ComponentPtr build(BuildContext& context) const = 0;
    [[nodiscard]] std::unique_ptr<Element> createElement() const override;
};

class StatelessElement final : public ComponentElement {
protected:
    ComponentPtr build() override
    {
        return static_cast<const StatelessComponent&>(component()).build(*this);
    }
};

inline std::unique_ptr<Element> StatelessComponent::createElement() const
{
    return std::make_unique<StatelessElement>();
}

} // namespace toolkit
