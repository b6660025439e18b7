#pragma once

#include "lumiq_ui/popup/popup_menu_item.h"

#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace features::form {

// The add button of a collection editor's bar. Alone it adds at once; with a quick edit or
// menu items of the owner it opens a menu of Add, those items and Quick edit.
class ListEditorAddAction final : public toolkit::StatelessComponent {
public:
    ListEditorAddAction(std::function<void()> onAdd, std::function<void()> onQuickEdit = {},
                        lumiq::PopupMenuItems menuItems = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_onAdd(std::move(onAdd)),
          m_onQuickEdit(std::move(onQuickEdit)), m_menuItems(std::move(menuItems))
    {}

    [[nodiscard]] bool opensMenu() const { return m_onQuickEdit || !m_menuItems.empty(); }
    [[nodiscard]] lumiq::PopupMenuItems menu(const QString& add, const QString& quickEdit) const;
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::function<void()> m_onAdd;
    std::function<void()> m_onQuickEdit;
    lumiq::PopupMenuItems m_menuItems;
};

} // namespace features::form
