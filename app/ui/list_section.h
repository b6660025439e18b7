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

// As buildListSection, over rows that come and go: each row has a key of its own, a row that
// appears unfolds and one that goes folds away where it stood, the others told their new place
// at once.
[[nodiscard]] toolkit::ComponentPtr
buildAnimatedListSection(std::vector<toolkit::ComponentPtr> keyedItems,
                         std::optional<QString> title = std::nullopt,
                         std::optional<QString> footer = std::nullopt);

} // namespace ui
