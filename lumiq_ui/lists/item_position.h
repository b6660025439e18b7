#pragma once

#include "toolkit/painting/border_radius.h"
#include "toolkit/widgets/inherited_component.h"

#include <QString>

#include <optional>

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// The place of a row in its group: grouped rows take their corners and hairlines from it.
enum class ItemPosition { Start, Middle, End, StartAndEnd };

[[nodiscard]] QString toString(ItemPosition position);

// The rule every screen uses for the row at `index` of a group of `count`.
[[nodiscard]] ItemPosition itemPositionForIndex(int index, int count);

// 24 at the outer corners of the group, square inside it and without a position.
[[nodiscard]] toolkit::BorderRadius cornerRadiiFor(std::optional<ItemPosition> position);

// Tells the rows below their place in their group.
class ItemPositionProvider final : public toolkit::InheritedComponent {
public:
    ItemPositionProvider(ItemPosition position, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_position(position)
    {}

    [[nodiscard]] ItemPosition position() const { return m_position; }
    [[nodiscard]] static std::optional<ItemPosition> maybeOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const ItemPositionProvider&>(old).m_position != m_position;
    }

private:
    ItemPosition m_position;
};

} // namespace lumiq
