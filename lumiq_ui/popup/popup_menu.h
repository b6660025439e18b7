#pragma once

#include "lumiq_ui/popup/popup_menu_item.h"

#include "toolkit/widgets/stateful_component.h"

#include <optional>

namespace lumiq {

// The kit's menu: the content an anchored popup shows. One card per open level, stacked at the
// top-right corner; a submenu unfolds a card out of the row that opened it while the cards below
// step back and dim. A row is chosen by releasing a press on it (slide across rows to change the
// choice, hold a submenu row to open it), by Enter or Space on the focused row, or by an
// accessibility tap. Long plain menus with a row limit scroll as a list of fixed rows, opened at
// their checked row.
class PopupMenu final : public toolkit::StatefulComponent {
public:
    explicit PopupMenu(PopupMenuItems items, std::optional<int> visibleRows = std::nullopt,
                       toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_items(std::move(items)), m_visibleRows(visibleRows)
    {}

    [[nodiscard]] const PopupMenuItems& items() const { return m_items; }
    // The root card's row limit; with one, a plain root level becomes a list.
    [[nodiscard]] std::optional<int> visibleRows() const { return m_visibleRows; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    PopupMenuItems m_items;
    std::optional<int> m_visibleRows;
};

} // namespace lumiq
