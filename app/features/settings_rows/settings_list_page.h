#pragma once

#include "lumiq_ui/controls/icon_button_data.h"

#include "toolkit/widgets/component.h"

#include <QString>

#include <vector>

namespace toolkit {
class BuildContext;
}

namespace features::settings_rows {

// A settings page: its sections one under the other in one scrolling list, inset by 16 at the
// sides and kept clear of the bar and the bottom; `actions` go in the bar.
[[nodiscard]] toolkit::ComponentPtr
settingsListPage(toolkit::BuildContext& context, QString title,
                 std::vector<toolkit::ComponentPtr> sections,
                 std::vector<lumiq::IconButtonData> actions = {});

} // namespace features::settings_rows
