#pragma once

#include <QCoroTask>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace core {
class CoreHandlerInterface;
}

namespace features::proxy_filters {

// Pattern index to the core's message about it.
using FilterErrors = std::map<std::int64_t, std::string>;

// Has the core compile the filter patterns. Only empty patterns give the empty map without a
// call; a check that could not run (no core, a failed call) gives none, so the caller accepts
// the patterns unchecked rather than blocking on the core.
[[nodiscard]] QCoro::Task<std::optional<FilterErrors>>
validateFilterPatterns(core::CoreHandlerInterface* core, std::vector<std::string> patterns);

} // namespace features::proxy_filters
