#pragma once

#include "app/models/common/log.h"
#include "app/widgets/records/record_list_controller.h"

#include <cstddef>

namespace views::logs {

// The most lines the page keeps while the user reads older ones.
inline constexpr std::size_t kMaxShownLogs = 5000;

using LogListController = widgets::RecordListController<models::Log, kMaxShownLogs>;
using LogListState = LogListController::State;
using LogList = LogListController::List;

} // namespace views::logs
