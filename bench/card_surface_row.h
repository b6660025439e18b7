#pragma once

#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/paint_components.h"

// A bare row on a plain fill of the card colour that a page's list rows stand on: what a bare
// reference draws of a page's rows, without the page's own parts.
inline toolkit::ComponentPtr onCardSurface(toolkit::BuildContext& context,
                                           toolkit::ComponentPtr row)
{
    return toolkit::DecoratedBox::colored(
        toolkit::Color(lumiq::colorIn(lumiq::SurfaceLevel::Card, lumiq::colorSchemeOf(context))),
        std::move(row));
}
