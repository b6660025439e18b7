#pragma once

#include "app/features/form/show_quick_edit.h"
#include "app/models/quelt_config/proxy_group.h"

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

// The group a new one starts as: no id yet, no name, a selector.
[[nodiscard]] models::ProxyGroup newProxyGroup();

// Opens the group editor of the profile in a nested form sheet over the group, or over a new
// one; the sheet asks before it drops unsaved edits. Completes when the sheet closes. The
// container outlives the sheet.
QCoro::Task<void> openGroupEditor(toolkit::BuildContext& context, reactive::Container& container,
                                  std::int64_t profileId, std::optional<models::ProxyGroup> group,
                                  features::form::QuickEditorPage quickEditor = {});

} // namespace views::profiles
