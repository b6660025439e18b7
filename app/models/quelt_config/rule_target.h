#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace models {

// The policies the core provides itself, in the order the editors offer them: "DIRECT",
// "REJECT", "REJECT-DROP", "PASS", "PASS-RULE", "COMPATIBLE".
[[nodiscard]] const std::vector<std::string>& baseTargetNames();

// baseTargetNames followed by "GLOBAL", the group the core adds to every configuration.
[[nodiscard]] const std::vector<std::string>& ruleTargetNames();

// A name of ruleTargetNames: a proxy of this name would shadow what the core keeps for itself.
[[nodiscard]] bool isReservedProxyName(std::string_view name);

} // namespace models
