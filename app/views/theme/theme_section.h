#pragma once

#include "lumiq_ui/controls/card.h"

#include "toolkit/widgets/component.h"

#include <vector>

namespace views::theme {

// A section of the theme page: its header with the trailing actions, then its content inset 16
// at the sides and 8 at the top, the content's pieces 8 apart.
[[nodiscard]] toolkit::ComponentPtr themeSection(lumiq::Info info,
                                                 std::vector<toolkit::ComponentPtr> content,
                                                 std::vector<toolkit::ComponentPtr> actions = {});

} // namespace views::theme
