/*
 * Finds the popup scope around a context, with or without making the caller depend on its changes.
 */
#include "lumiq_ui/popup/popup_scope.h"

#include "toolkit/widgets/build_context.h"

namespace lumiq {

const PopupScope* PopupScope::maybeOf(toolkit::BuildContext& context)
{
    return context.dependOnInherited<PopupScope>();
}

const PopupScope* PopupScope::enclosing(toolkit::BuildContext& context)
{
    return context.findInherited<PopupScope>();
}

} // namespace lumiq
