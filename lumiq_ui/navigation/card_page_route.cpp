/*
 * Builds the pages of two card routes from the builder each one stores, then hands the result to
 * cardTransition together with a background colour. The pushed page is wrapped in a
 * KeyboardInsetHold and gets the theme's page colour; the home page goes in bare with a
 * transparent one.
 */
#include "lumiq_ui/navigation/card_page_route.h"

#include "lumiq_ui/navigation/keyboard_inset_hold.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/semantics.h"

namespace lumiq {

CardPageRoute::CardPageRoute(toolkit::PageBuilder builder, toolkit::RouteSettings settings)
    : CardRoute(std::move(settings)), m_builder(std::move(builder))
{}

toolkit::ComponentPtr CardPageRoute::buildPage(toolkit::BuildContext& context)
{
    // The builder runs with the route's own context, which sits above the hold, so a lookup
    // through that context cannot find the hold.
    return std::make_shared<KeyboardInsetHold>(m_builder(context));
}

toolkit::ComponentPtr CardPageRoute::buildTransitions(toolkit::BuildContext& context,
                                                      toolkit::Animation<double>&,
                                                      toolkit::Animation<double>&,
                                                      toolkit::ComponentPtr child)
{
    // Resolved on each call instead of stored, so a rebuild takes the current scheme.
    const toolkit::Color page(colorIn(SurfaceLevel::Page, colorSchemeOf(context)));
    return cardTransition(context, page, std::move(child));
}

HomeRoute::HomeRoute(toolkit::PageBuilder builder, toolkit::RouteSettings settings)
    : CardRoute(std::move(settings)), m_builder(std::move(builder))
{}

toolkit::ComponentPtr HomeRoute::buildPage(toolkit::BuildContext& context)
{
    return m_builder(context);
}

toolkit::ComponentPtr HomeRoute::buildTransitions(toolkit::BuildContext& context,
                                                  toolkit::Animation<double>&,
                                                  toolkit::Animation<double>&,
                                                  toolkit::ComponentPtr child)
{
    // Zero in every channel, alpha included, so this colour adds nothing visible behind the home
    // page.
    return cardTransition(context, toolkit::Color(0x00000000), std::move(child));
}

} // namespace lumiq
