#pragma once

#include "toolkit/widgets/inherited_component.h"

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// Where a page is shown: every type but Page lies inside a sheet, and bottom and form sheets
// are modal.
enum class SheetType { Page, BottomSheet, FormSheet, SideSheet };

// Placed by a sheet around its pages so that the pages can tell where they are shown.
class SheetProvider final : public toolkit::InheritedComponent {
public:
    SheetProvider(SheetType type, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_type(type)
    {}

    [[nodiscard]] SheetType type() const { return m_type; }

    // The nearest provider, whose dependant the context becomes; none outside any sheet.
    [[nodiscard]] static const SheetProvider* maybeOf(toolkit::BuildContext& context);
    // Whether the nearest sheet is a bottom or a form sheet; false outside any sheet.
    [[nodiscard]] static bool isModalSheetOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const SheetProvider&>(old).m_type != m_type;
    }

private:
    SheetType m_type;
};

} // namespace lumiq
