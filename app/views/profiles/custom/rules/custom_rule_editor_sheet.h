#pragma once

#include "app/models/quelt_config/rule.h"

#include <QCoroTask>

#include <cstdint>
#include <optional>

namespace reactive {
class Container;
}
namespace toolkit {
class BuildContext;
}

namespace views::profiles {

// Opens the rule editor of the profile in a nested form sheet over the rule, or over a new one
// (DOMAIN to "DIRECT"); the sheet asks before it drops unsaved edits. Completes when the sheet
// closes. The container outlives the sheet.
QCoro::Task<void> openCustomRuleEditor(toolkit::BuildContext& context,
                                       reactive::Container& container, std::int64_t profileId,
                                       std::optional<models::Rule> rule);

} // namespace views::profiles
