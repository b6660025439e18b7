#pragma once

#include "app/features/form/config_item.h"
#include "app/features/settings_rows/map_editor_request.h"

namespace features::settings_rows {

// A row of the DNS page for one policy map: its leading view and title, how many entries the
// map holds; opens the map editor with the page's description, and hands an edited map that
// differs from the current one (entry for entry, in any order) to the page's writer.
class PolicyItem final : public form::ConfigItem<TextMap> {
public:
    PolicyItem(reactive::Container& container, form::ConfigItemParts<TextMap> parts,
               QString description, MapEditorPage mapEditor);

    [[nodiscard]] toolkit::ComponentPtr buildRow(toolkit::BuildContext& context,
                                                 const l10n::AppLocalizations& words,
                                                 const TextMap& value) const override;

private:
    QString m_description;
    MapEditorPage m_mapEditor;
};

} // namespace features::settings_rows
