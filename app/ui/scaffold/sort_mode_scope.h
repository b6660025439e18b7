#pragma once

#include "toolkit/widgets/inherited_component.h"

namespace toolkit {
class BuildContext;
}

namespace ui {

// Tells a page's sortable lists whether the frame is in its sort mode.
class SortModeScope final : public toolkit::InheritedComponent {
public:
    SortModeScope(bool sorting, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_sorting(sorting)
    {}

    // False without a scope.
    [[nodiscard]] static bool isSortingOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const SortModeScope&>(old).m_sorting != m_sorting;
    }

private:
    bool m_sorting;
};

} // namespace ui
