/*
 * Turns a text map into a list row that shows its entry count and opens an editor on it. The
 * editor gets the map as it stood when the row was built, and its result returns through the close
 * callback. That callback reads the selector again and writes only an edit that differs from what
 * is stored by then.
 */
#include "app/features/settings_rows/policy_item.h"

#include "app/features/settings_rows/map_count_text.h"
#include "app/ui/list_item.h"

#include "toolkit/widgets/text_components.h"

namespace features::settings_rows {

PolicyItem::PolicyItem(reactive::Container& container, form::ConfigItemParts<TextMap> parts,
                       QString description, MapEditorPage mapEditor)
    : ConfigItem(container, std::move(parts)), m_description(std::move(description)),
      m_mapEditor(std::move(mapEditor))
{}

toolkit::ComponentPtr PolicyItem::buildRow(toolkit::BuildContext&,
                                           const l10n::AppLocalizations& words,
                                           const TextMap& value) const
{
    const QString title = titleText(words);
    return ui::ListItem::open(
        std::make_shared<toolkit::Text>(title),
        m_mapEditor(MapEditorRequest{.title = title, .description = m_description, .map = value}),
        {.leading = parts().leading,
         .subtitle = std::make_shared<toolkit::Text>(
             QString::fromStdString(mapCountText(value.size(), words))),
         // Compared with the map as it is when the editor closes, which may have changed
         // while it was open.
         .onChanged = [write = writer(), &container = container(),
                       selector = parts().selector](const toolkit::RouteResult& result) {
             // A result that yields no map writes nothing, and testing `edited` first also guards
             // both dereferences below.
             const std::optional<TextMap> edited = editedMap(result);
             if (edited && !(*edited == selector.read(container)))
                 write(*edited);
         }});
}

} // namespace features::settings_rows
