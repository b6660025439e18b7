#pragma once

#include "app/providers/actions/mitm_rule_action.h"

#include <QCoroTask>

#include <functional>

namespace reactive {
class Container;
}
namespace toolkit {
class BuildContext;
}

namespace features::mitm {

// Opens the editor of a rewrite module (a new one from the template when the request names
// none), applies the request's edit once to the loaded text, and completes when the page has
// closed. Saving stores the text with the request's attachments and closes the page once the
// module is stored; a module left off because of its scripts is turned on only if the user
// agrees. Leaving with unsaved changes asks whether to save them first.
QCoro::Task<void> openModuleEditor(toolkit::BuildContext& context, reactive::Container& container,
                                   providers::MitmModuleEditorRequest request);

// Opens the editor without waiting for it: what a screen hands the exchange menu.
[[nodiscard]] std::function<void(toolkit::BuildContext&, providers::MitmModuleEditorRequest)>
moduleEditorOpener(reactive::Container& container);

} // namespace features::mitm
