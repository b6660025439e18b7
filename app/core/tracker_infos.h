#pragma once

#include "app/models/common/tracker_info.h"
#include "app/models/record/json_codec.h"

#include <vector>

namespace core {

// The connections of a connection.list result: its "connections" when that is a list, each
// object item read as a TrackerInfo and other items skipped; anything else gives none.
[[nodiscard]] std::vector<models::TrackerInfo> trackerInfosOf(const records::Json& value);

// The records of a connection.list reply as its call hands them on: the result read as above,
// or the list a spilled reply already carries. A null result fails with "empty_result".
[[nodiscard]] std::vector<models::TrackerInfo> connectionListOf(const records::Json& result);

// The same records as a JSON list of their own form, as a spilled connection listing carries
// them once read off the main loop.
[[nodiscard]] records::Json trackerInfoListOf(const records::Json& value);

} // namespace core
