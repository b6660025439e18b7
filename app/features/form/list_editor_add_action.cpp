/*
 * Builds the add button of a list editor's bar, either as a plain button or as the anchor of a
 * popup menu. Both forms come from one button factory and differ only in the callback it receives:
 * the owner's add callback, or the one the anchor supplies.
 */
#include "app/features/form/list_editor_add_action.h"

#include "app/features/form/collection_glyphs.h"
#include "app/l10n/app_localizations.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/navigation/bar_item_glyph.h"
#include "lumiq_ui/popup/popup_anchor.h"
#include "lumiq_ui/popup/popup_menu.h"

namespace features::form {

lumiq::PopupMenuItems ListEditorAddAction::menu(const QString& add, const QString& quickEdit) const
{
    // Add comes first and Quick edit last, whatever the owner supplies: two owner items and a
    // quick edit give four entries, with the owner's in the middle in their given order.
    lumiq::PopupMenuItems items{std::make_shared<const lumiq::PopupMenuItem>(
        lumiq::PopupMenuItem{.label = add, .icon = addMenuGlyph(), .onTap = m_onAdd})};
    items.insert(items.end(), m_menuItems.begin(), m_menuItems.end());
    if (m_onQuickEdit)
        items.push_back(std::make_shared<const lumiq::PopupMenuItem>(lumiq::PopupMenuItem{
            .label = quickEdit, .icon = quickEditGlyph(), .onTap = m_onQuickEdit}));
    return items;
}

toolkit::ComponentPtr ListEditorAddAction::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    const QString add = QString::fromStdString(words.add());
    // The label is captured by value because the anchor keeps this factory after build has
    // returned.
    auto button = [add](std::function<void()> onPressed) -> toolkit::ComponentPtr {
        return std::make_shared<lumiq::IconButton>(
            lumiq::IconButtonOptions{.onPressed = std::move(onPressed),
                                     .icon = std::make_shared<lumiq::BarItemGlyph>(
                                         std::make_shared<lumiq::GlyphIcon>(addEntryGlyph())),
                                     .tooltip = add});
    };
    if (!opensMenu())
        return std::make_shared<lumiq::ElasticPress>(lumiq::ElasticPressOptions{}, button(m_onAdd));
    // The entries are made now and captured by value, so the popup builder needs nothing from this
    // component when it runs later.
    auto anchor = std::make_shared<lumiq::PopupAnchor>(
        button,
        [items = menu(add, QString::fromStdString(words.quickEdit()))](toolkit::BuildContext&)
            -> toolkit::ComponentPtr { return std::make_shared<lumiq::PopupMenu>(items); },
        lumiq::PopupPlacement::OverAnchorEnd);
    return std::make_shared<lumiq::ElasticPress>(lumiq::ElasticPressOptions{}, std::move(anchor));
}

} // namespace features::form
