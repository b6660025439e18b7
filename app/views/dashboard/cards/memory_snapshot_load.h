#pragma once

#include "app/models/core/core_memory_stats.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace common {
class CommonPrint;
}

namespace reactive {
class Container;
}

namespace views::dashboard {

// The card and the sheet read the memory this long after the last reading ended.
inline constexpr std::chrono::seconds kMemoryPollInterval{2};

// This process's resident memory and, while the core is connected, the core's figures. A
// failure of either is thrown.
[[nodiscard]] QCoro::Task<models::MemorySnapshot>
loadMemorySnapshot(reactive::Container& container);
// The same, but a failure gives none and is logged to `logger` (when given) if `stillWanted`
// holds once the reading ends: the logger is the asking screen's and may have gone with it.
[[nodiscard]] QCoro::Task<std::optional<models::MemorySnapshot>>
tryLoadMemorySnapshot(reactive::Container& container, common::CommonPrint* logger,
                      std::function<bool()> stillWanted);

// What of the core's rss its four counted parts leave; 0 without figures.
[[nodiscard]] std::int64_t otherCoreMemory(const models::MemorySnapshot& snapshot);
// A share of `total` with one decimal, trailing zeros and point dropped: "12.3%", "12%"; a
// total of 0 gives "0%".
[[nodiscard]] QString memoryShareText(std::int64_t bytes, std::int64_t total);

} // namespace views::dashboard
