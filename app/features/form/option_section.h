#pragma once

#include "toolkit/widgets/component.h"

#include <QString>

#include <optional>
#include <vector>

namespace features::form {

// An editor's section of optional rows, each keyed by what it edits: rows unfold as they are
// added and fold away as they are removed; without rows neither the title nor the footer shows.
[[nodiscard]] toolkit::ComponentPtr optionSection(std::vector<toolkit::ComponentPtr> children,
                                                  std::optional<QString> title,
                                                  std::optional<QString> footer = std::nullopt);

} // namespace features::form
