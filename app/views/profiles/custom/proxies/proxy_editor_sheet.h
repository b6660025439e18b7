#pragma once

#include "app/features/form/show_quick_edit.h"

#include "app/models/quelt_config/custom_proxy.h"

#include <QCoroTask>

#include <optional>

namespace reactive {
class Container;
}
namespace toolkit {
class BuildContext;
}

namespace views::profiles {

// The proxy a new one starts as: no id yet, no name, the type "ss".
[[nodiscard]] models::CustomProxy newCustomProxy();

// Opens the proxy editor in a nested form sheet over the proxy, or over a new one; the sheet
// asks before it drops unsaved edits. Completes when the sheet closes. The container outlives
// the sheet. The quick edits of its list and map fields open `quickEditor`.
QCoro::Task<void> openProxyEditor(toolkit::BuildContext& context, reactive::Container& container,
                                  std::optional<models::CustomProxy> proxy,
                                  features::form::QuickEditorPage quickEditor = {});

} // namespace views::profiles
