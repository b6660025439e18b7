/*
 * Implements modal routes whose page and transitions come from stored functions; the page and
 * popup variants unpack their options into that shared base and keep the rest themselves.
 */
#include "toolkit/widgets/page_route.h"

namespace toolkit {

BuiltRoute::BuiltRoute(PageBuilder builder, ModalRoute::TransitionBuilder transitions,
                       std::chrono::milliseconds duration, RouteSettings settings,
                       RequestFocus requestFocus)
    : ModalRoute(std::move(settings), requestFocus), m_builder(std::move(builder)),
      m_transitions(std::move(transitions)), m_duration(duration)
{}

ComponentPtr BuiltRoute::buildPage(BuildContext& context)
{
    return m_builder(context);
}

ComponentPtr BuiltRoute::buildTransitions(BuildContext& context, Animation<double>& animation,
                                          Animation<double>& secondary, ComponentPtr child)
{
    // Calling an empty `std::function` would throw, so the page is returned unwrapped.
    if (!m_transitions)
        return child;
    return m_transitions(context, animation, secondary, std::move(child));
}

// The options are taken by value, so their members can be moved into the base, which is
// initialised first; `maintainState` is read afterwards and is not among the moved ones.
PageRoute::PageRoute(PageBuilder builder, PageRouteOptions options)
    : BuiltRoute(std::move(builder), std::move(options.transitions), options.duration,
                 std::move(options.settings), options.requestFocus),
      m_maintainState(options.maintainState == MaintainState::Yes)
{}

// Each member of the options is moved from at most once, the label only after the base has been
// built.
PopupRoute::PopupRoute(PageBuilder builder, PopupRouteOptions options)
    : BuiltRoute(std::move(builder), std::move(options.transitions), options.duration,
                 std::move(options.settings), options.requestFocus),
      m_barrierColor(options.barrierColor), m_dismissible(options.dismissible),
      m_barrierLabel(std::move(options.barrierLabel))
{}

} // namespace toolkit
