#pragma once

#include "app/models/common/log.h"

#include <string>
#include <vector>

namespace common {

// The text of the logs view's export: one line per log,
// "Log(logLevel: LogLevel.info, payload: ..., dateTime: ...)", without a final line break.
[[nodiscard]] std::string encodeLogs(const std::vector<models::Log>& logs);

} // namespace common
