#include "toolkit/widgets/page_route.h"

namespace toolkit {

PageRoute::PageRoute(PageBuilder builder, PageRouteOptions options)
    : ModalRoute(options.settings, options.requestFocus), m_builder(std::move(builder)),
      m_options(std::move(options))
{}

ComponentPtr PageRoute::buildPage(BuildContext& context)
{
    return m_builder(context);
}

ComponentPtr PageRoute::buildTransitions(BuildContext& context, Animation<double>& animation,
                                         Animation<double>& secondary, ComponentPtr child)
{
    if (!m_options.transitions)
        return child;
    return m_options.transitions(context, animation, secondary, std::move(child));
}

PopupRoute::PopupRoute(PageBuilder builder, PopupRouteOptions options)
    : ModalRoute(options.settings, options.requestFocus), m_builder(std::move(builder)),
      m_options(std::move(options))
{}

ComponentPtr PopupRoute::buildPage(BuildContext& context)
{
    return m_builder(context);
}

ComponentPtr PopupRoute::buildTransitions(BuildContext& context, Animation<double>& animation,
                                          Animation<double>& secondary, ComponentPtr child)
{
    if (!m_options.transitions)
        return child;
    return m_options.transitions(context, animation, secondary, std::move(child));
}

} // namespace toolkit
