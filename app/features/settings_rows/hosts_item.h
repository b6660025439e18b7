#pragma once

#include "app/features/form/config_item.h"
#include "app/features/settings_rows/map_editor_request.h"

namespace features::settings_rows {

// The core settings' Hosts row: how many hosts the overlay maps; opens the map editor on them
// and stores the edited map in the overlay.
class HostsItem final : public form::ConfigItem<TextMap> {
public:
    HostsItem(reactive::Container& container, MapEditorPage mapEditor);

    [[nodiscard]] toolkit::ComponentPtr buildRow(toolkit::BuildContext& context,
                                                 const l10n::AppLocalizations& words,
                                                 const TextMap& value) const override;

private:
    MapEditorPage m_mapEditor;
};

} // namespace features::settings_rows
