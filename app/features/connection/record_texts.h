#pragma once

#include "app/models/common/date_time.h"

#include <cstdint>
#include <string>

namespace features::connection {

// A byte count as the connection tables show it: "0B", "1.5KB", "1MB".
[[nodiscard]] std::string trafficText(std::int64_t bytes);
// The same with a space before the unit, as the dashboard's table shows it: "1.5 KB".
[[nodiscard]] std::string spacedTrafficText(std::int64_t bytes);
// A running time: "42 s" below a minute, "2.5 min" below ten minutes, "25 min" below an hour,
// then "1.5 h". Negative durations read as 0 s.
[[nodiscard]] std::string durationText(std::int64_t microseconds);
// The time of day of an instant in this machine's time zone: "09:03:07".
[[nodiscard]] std::string recordTimeText(const models::DateTime& time);
// The date and time of day of an instant in this machine's time zone, to the second:
// "2026-03-01 09:03:07".
[[nodiscard]] std::string formatTimestamp(const models::DateTime& time);

} // namespace features::connection
