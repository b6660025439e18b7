#pragma once

#include "toolkit/foundation/text_direction.h"
#include "toolkit/widgets/inherited_component.h"

#include <optional>

namespace toolkit {

class BuildContext;

// The reading direction of its subtree.
class DirectionScope final : public InheritedComponent {
public:
    DirectionScope(TextDirection direction, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_direction(direction)
    {}

    [[nodiscard]] TextDirection direction() const { return m_direction; }
    // The ambient direction; left to right without a scope.
    [[nodiscard]] static TextDirection of(BuildContext& context);
    [[nodiscard]] static std::optional<TextDirection> maybeOf(BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const DirectionScope&>(old).m_direction != m_direction;
    }

private:
    TextDirection m_direction;
};

} // namespace toolkit
