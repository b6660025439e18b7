#include "app/plugins/tray/tray_hot_key_label.h"

#include "app/common/shortcut_labels.h"

namespace plugins {

std::optional<std::string> trayHotKeyLabel(const models::TrayState& state, models::HotAction action)
{
    const auto found = state.hotKeys.find(action);
    if (found == state.hotKeys.end() || !found->second.key)
        return std::nullopt;
    std::string label;
    for (const std::string& modifier : found->second.modifierLabels())
        label += modifier + '+';
    return label + common::ShortcutLabels::keyLabel(common::PhysicalKeyUsage(*found->second.key));
}

} // namespace plugins
