#pragma once

#include "toolkit/widgets/component.h"

#include <QString>

#include <optional>
#include <vector>

namespace ui {

// A group of rows: a header with the title (or a gap in its place), the rows told their place
// in the group, and the footer. An empty group shows neither header nor footer.
[[nodiscard]] toolkit::ComponentPtr buildListSection(std::vector<toolkit::ComponentPtr> items,
                                                     std::optional<QString> title = std::nullopt,
                                                     std::optional<QString> footer = std::nullopt);

} // namespace ui
