/*
 * Publishes a surface level to a subtree and reads it back: SurfaceScope builds the inherited
 * scope, and the lookups find the nearest one and derive the raised level from it.
 */
#include "lumiq_ui/press/surface_scope.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/build_context.h"

namespace lumiq {

toolkit::ComponentPtr SurfaceScope::build(toolkit::BuildContext&) const
{
    return std::make_shared<SurfaceLevelScope>(m_level, m_child);
}

SurfaceLevel surfaceLevelOf(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<SurfaceLevelScope>();
    return scope ? scope->level() : SurfaceLevel::Page;
}

SurfaceLevel raisedSurfaceLevelOf(toolkit::BuildContext& context)
{
    // Nested containers step from Page to Card to Block to Inset; from there the level stays at
    // Inset.
    switch (surfaceLevelOf(context)) {
    case SurfaceLevel::Page:
        return SurfaceLevel::Card;
    case SurfaceLevel::Card:
        return SurfaceLevel::Block;
    case SurfaceLevel::Block:
    case SurfaceLevel::Inset:
        break;
    }
    return SurfaceLevel::Inset;
}

Argb pageSurfaceColorOf(toolkit::BuildContext& context)
{
    return colorIn(SurfaceLevel::Page, colorSchemeOf(context));
}

} // namespace lumiq
