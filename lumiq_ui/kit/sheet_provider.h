#pragma once

#include "lumiq_ui/kit/bound_callback.h"

#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/route.h"

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// Where a page is shown: every type but Page lies inside a sheet, and bottom and form sheets
// are modal.
enum class SheetType { Page, BottomSheet, FormSheet, SideSheet };

// Placed by a sheet around its pages so that the pages can tell where they are shown and, in a
// sheet that holds a stack of pages, how to close the whole sheet and what going back does.
class SheetProvider final : public toolkit::InheritedComponent {
public:
    using PopSheet = BoundCallback<void(const toolkit::RouteResult&)>;
    using HandlePop = BoundCallback<void()>;

    SheetProvider(SheetType type, toolkit::ComponentPtr child, PopSheet popSheet = {},
                  HandlePop handlePop = {})
        : InheritedComponent(std::move(child)), m_type(type), m_popSheet(std::move(popSheet)),
          m_handlePop(std::move(handlePop))
    {}

    [[nodiscard]] SheetType type() const { return m_type; }
    // Closes the whole sheet with a result; empty unless the sheet holds a stack of pages.
    [[nodiscard]] const PopSheet& popSheet() const { return m_popSheet; }
    // The back action for screens inside the sheet; empty unless the sheet holds a stack of
    // pages.
    [[nodiscard]] const HandlePop& handlePop() const { return m_handlePop; }

    // The nearest provider, whose dependant the context becomes; none outside any sheet.
    [[nodiscard]] static const SheetProvider* maybeOf(toolkit::BuildContext& context);
    // Whether the nearest sheet is a bottom or a form sheet; false outside any sheet.
    [[nodiscard]] static bool isModalSheetOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        const auto& before = static_cast<const SheetProvider&>(old);
        return before.m_type != m_type || before.m_popSheet != m_popSheet ||
               before.m_handlePop != m_handlePop;
    }

private:
    SheetType m_type;
    PopSheet m_popSheet;
    HandlePop m_handlePop;
};

// Whether the context counts as inside a sheet: when `forced`, or when the nearest sheet is of
// any type but a page. The context becomes the provider's dependant.
[[nodiscard]] bool isInSheet(toolkit::BuildContext& context, bool forced);

} // namespace lumiq
