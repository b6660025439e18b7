#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// The settings rows over the application state in a section (switches, options, text, map,
// User-Agent and port rows) beside the entry dialog and a profile's facts, on the wide layout.
[[nodiscard]] toolkit::ComponentPtr settingsRowsScene();
// Confirms the entry dialog while its field is empty, so that it shows its message.
void confirmEmptyEntry(toolkit::HeadlessView& view);
inline constexpr int kSettingsRowsShown = 600;

} // namespace ui::gallery
