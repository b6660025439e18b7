/*
 * Finds the handler of an intent by walking up the element tree from a context, asking each
 * component for its action map. The default actions are separate: they ignore the tree and hand
 * focus moves to the traversal policy.
 */
#include "toolkit/widgets/actions.h"

#include "toolkit/widgets/element.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/focus_render_component.h"
#include "toolkit/widgets/focus_traversal_policy.h"

namespace toolkit {
namespace {

// The actions a component of the tree offers: an Actions' own, or those a focus carries.
const ActionMap* actionsOfComponent(const Component& component)
{
    if (const auto* actions = dynamic_cast<const Actions*>(&component))
        return &actions->actions();
    if (const auto* focus = dynamic_cast<const Focus*>(&component))
        return focus->options().actions.get();
    if (const auto* held = dynamic_cast<const FocusRenderComponent*>(&component))
        return held->focusOptions() ? held->focusOptions()->actions.get() : nullptr;
    return nullptr;
}

} // namespace

bool Actions::maybeInvoke(BuildContext& context, const Intent& intent)
{
    // The walk begins at the context's own element. A context that is not an Element gives null,
    // so the loop is skipped and the result is false.
    for (Element* element = dynamic_cast<Element*>(&context); element;
         element = element->parent()) {
        const ActionMap* actions = actionsOfComponent(element->component());
        if (!actions)
            continue;
        // The lookup uses the intent's exact runtime class, so an action registered for a base
        // class is not found.
        const auto action = actions->find(typeid(intent));
        // A disabled action does not block the intent; the search goes on to the ancestors.
        if (action == actions->end() || !action->second->isEnabled(intent))
            continue;
        action->second->invoke(intent);
        return true;
    }
    return false;
}

bool Actions::invokeDefault(FocusManager& focus, const Intent& intent)
{
    FocusTraversalPolicy& policy = focus.traversalPolicy();
    if (typeid(intent) == typeid(NextFocusIntent))
        return policy.next(focus);
    if (typeid(intent) == typeid(PreviousFocusIntent))
        return policy.previous(focus);
    // Unlike the typeid tests above, this cast also accepts derived classes.
    if (const auto* directional = dynamic_cast<const DirectionalFocusIntent*>(&intent))
        return policy.inDirection(focus, directional->direction());
    return false;
}

} // namespace toolkit
