#pragma once

#include "app/models/common/date_time.h"

#include <cstdint>

namespace database {

// Lists the user orders by position: positioned rows first, then unpositioned rows by id (ids
// grow with creation time, so new items keep the order they were made in).
inline constexpr const char* kPositionOrder = "\"order\" IS NULL, \"order\", \"id\"";

// Date-time columns hold whole seconds since the epoch; the fraction is dropped.
[[nodiscard]] inline std::int64_t secondsOf(const models::DateTime& date)
{
    return date.millisecondsSinceEpoch() / 1000;
}

// Read back in this machine's offset.
[[nodiscard]] inline models::DateTime dateTimeOfSeconds(std::int64_t seconds)
{
    return models::DateTime::fromMillisecondsSinceEpoch(seconds * 1000);
}

} // namespace database
