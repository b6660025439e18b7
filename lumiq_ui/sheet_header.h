#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// The pill at the top of a bottom sheet: 28 × 4 under a 6 px gap, 10 high in all.
class SheetDragHandle final : public toolkit::StatelessComponent {
public:
    static constexpr double kHeight = 10.0;

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

// A page's tool bar inside a sheet: the drag handle above it in a bottom sheet (a 10 px gap in
// its place where a paged sheet draws its own handle), and a 10 px gap below it. In a bottom
// sheet its empty parts keep pointers from the content behind it.
class SheetToolBar final : public toolkit::StatelessComponent {
public:
    SheetToolBar(toolkit::ComponentPtr bar, bool inBottomSheet)
        : m_bar(std::move(bar)), m_inBottomSheet(inBottomSheet)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_bar;
    bool m_inBottomSheet;
};

} // namespace lumiq
