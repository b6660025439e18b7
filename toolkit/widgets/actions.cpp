#include "toolkit/widgets/actions.h"

#include "toolkit/widgets/ancestor_components.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/focus_traversal_policy.h"

namespace toolkit {

bool Actions::maybeInvoke(BuildContext& context, const Intent& intent)
{
    Action* found = nullptr;
    visitAncestorComponents<Actions>(context, [&](const Actions& actions) {
        const auto action = actions.m_actions.find(typeid(intent));
        if (action == actions.m_actions.end() || !action->second->isEnabled(intent))
            return true;
        found = action->second.get();
        return false;
    });
    if (!found)
        return false;
    found->invoke(intent);
    return true;
}

bool Actions::invokeDefault(FocusManager& focus, const Intent& intent)
{
    FocusTraversalPolicy& policy = focus.traversalPolicy();
    if (typeid(intent) == typeid(NextFocusIntent))
        return policy.next(focus);
    if (typeid(intent) == typeid(PreviousFocusIntent))
        return policy.previous(focus);
    if (const auto* directional = dynamic_cast<const DirectionalFocusIntent*>(&intent))
        return policy.inDirection(focus, directional->direction());
    return false;
}

} // namespace toolkit
