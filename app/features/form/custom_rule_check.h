#pragma once

#include "app/models/quelt_config/rule.h"

#include <optional>
#include <string>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

// Why a custom profile cannot take a rule, or none: custom profiles have no sub-rules, so
// every SUB-RULE is refused; then the payload, an empty payload and an empty target.
[[nodiscard]] std::optional<std::string> customRuleIssue(const l10n::AppLocalizations& messages,
                                                         const models::Rule& rule);

} // namespace features::form
