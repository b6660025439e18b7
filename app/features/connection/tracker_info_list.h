#pragma once

#include "app/models/common/tracker_info.h"

#include <memory>
#include <vector>

namespace lumiq {
struct KeyedRows;
}

namespace features::connection {

// Connections as the live feed holds them: a record that did not change between two polls
// keeps its object, so rows can tell an unchanged record by identity.
using TrackerInfoPtr = std::shared_ptr<const models::TrackerInfo>;
using TrackerInfoList = std::shared_ptr<const std::vector<TrackerInfoPtr>>;
// The row keys of such a list, in its order, made with it.
using TrackerInfoRows = std::shared_ptr<const lumiq::KeyedRows>;

} // namespace features::connection
