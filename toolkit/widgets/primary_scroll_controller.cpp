/*
 * Looks up the nearest enclosing scope's scroll controller, registering the caller as dependent,
 * and gives null without one.
 */
#include "toolkit/widgets/primary_scroll_controller.h"

#include "toolkit/widgets/build_context.h"

namespace toolkit {

ScrollController* PrimaryScrollController::of(BuildContext& context)
{
    const auto* scope = context.dependOnInherited<PrimaryScrollController>();
    return scope ? scope->controller() : nullptr;
}

} // namespace toolkit
