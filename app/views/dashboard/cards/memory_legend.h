#pragma once

#include "app/views/dashboard/cards/memory_bar.h"

#include "toolkit/widgets/component.h"

#include <QString>

#include <utility>
#include <vector>

namespace toolkit {
class BuildContext;
}

namespace views::dashboard {

// The memory bar's key: for each part a dot of its colour, its label and its size, wrapping
// when the card is narrow.
[[nodiscard]] toolkit::ComponentPtr
memoryLegend(toolkit::BuildContext& context,
             const std::vector<std::pair<QString, MemoryBarPart>>& entries);

} // namespace views::dashboard
