/*
 * Wraps the home in a guard that sends a back request to the navigator of the shown section, or to
 * onClose when there is nothing to pop. The guard is always answered with false, so the home's own
 * route stays.
 */
#include "app/pages/home/home_back_scope_container.h"

#include "app/pages/home/section_context_keys.h"
#include "app/providers/navigation_state.h"

#include "lumiq_ui/navigation/pop_scope.h"
#include "reactive/container.h"
#include "toolkit/widgets/navigator.h"

namespace home {
namespace {

// Runs to its end without waiting: it only decides where the request goes.
QCoro::Task<bool> backRequested(reactive::Container& container,
                                std::shared_ptr<SectionContextKeys> keys,
                                std::function<void()> onClose, toolkit::BuildContext& context)
{
    const models::PageLabel shown = container.read(providers::shownPageLabelProvider);
    toolkit::BuildContext* at = keys->keyOf(shown).currentContext();
    // The section has no context while it is not mounted; the search then starts from the guard's
    // own context.
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(at ? *at : context);
    if (navigator && navigator->canPop())
        navigator->maybePop();
    else if (onClose)
        onClose();
    co_return false;
}

} // namespace

toolkit::ComponentPtr HomeBackScopeContainer::build(toolkit::BuildContext&) const
{
    // Captures copies of the members, so the callback does not depend on this component staying
    // alive.
    return std::make_shared<lumiq::PopGuard>(
        m_child, [&container = m_container, keys = m_keys,
                  onClose = m_onClose](toolkit::BuildContext& context) {
            return backRequested(container, keys, onClose, context);
        });
}

} // namespace home
