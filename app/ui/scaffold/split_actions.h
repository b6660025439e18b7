#pragma once

#include "lumiq_ui/controls/icon_button_data.h"
#include "lumiq_ui/popup/popup_menu_item.h"

#include <optional>
#include <vector>

namespace ui {

// Whether a slot of the row is kept for a button the caller places itself (the search button,
// the close button beside an open search).
enum class ReserveSlot { No, Yes };

struct SplitExtras {
    std::optional<lumiq::IconButtonData> confirmation = {};
    // Always in the More menu, after the actions that overflow.
    lumiq::PopupMenuItems menuItems = {};
    // Placed before the actions.
    std::optional<lumiq::IconButtonData> primary = {};
};

struct SplitActions {
    // The More button's items; empty: no More button.
    lumiq::PopupMenuItems menuItems;
    std::vector<lumiq::IconButtonData> inlineActions;
};

// Splits a bar's actions between the row and its More menu. The row keeps three slots, its
// More button counted, unless the fixed slots (reserved, extra, the confirmation) alone need
// more; the confirmation always stays inline, after the inline actions.
[[nodiscard]] SplitActions splitActions(ReserveSlot reserve,
                                        const std::vector<lumiq::IconButtonData>& actions,
                                        int extraSlots, const SplitExtras& extras = {});

// A menu row for an action: no tap while it is loading.
[[nodiscard]] lumiq::PopupMenuItemPtr menuItemOf(const lumiq::IconButtonData& action);

// Not loading and given something to do.
[[nodiscard]] bool isEnabled(const lumiq::IconButtonData& action);

} // namespace ui
