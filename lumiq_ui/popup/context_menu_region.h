#pragma once

#include "lumiq_ui/popup/popup_menu_item.h"

#include "toolkit/widgets/stateful_component.h"

namespace lumiq {

// Gives its child a context menu of the items: a secondary click opens it at the pointer; a
// touch or stylus long press, the context-menu key or Shift+F10 (from a focused descendant)
// open it next to the whole region, above it when it fits, so that the finger or the focus
// never hides the row the menu is about. Without items it adds nothing: every press and key
// reaches the child as before.
class ContextMenuRegion final : public toolkit::StatefulComponent {
public:
    ContextMenuRegion(PopupMenuItems items, toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_items(std::move(items)), m_child(std::move(child))
    {}

    [[nodiscard]] const PopupMenuItems& items() const { return m_items; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    PopupMenuItems m_items;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
