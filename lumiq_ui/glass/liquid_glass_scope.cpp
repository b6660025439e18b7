/*
 * Answers the static queries through one inherited lookup, so the defaults for a missing scope are
 * decided here.
 */
#include "lumiq_ui/glass/liquid_glass_scope.h"

#include "toolkit/widgets/build_context.h"

namespace lumiq {

const LiquidGlassScope* LiquidGlassScope::maybeOf(toolkit::BuildContext& context)
{
    return context.dependOnInherited<LiquidGlassScope>();
}

bool LiquidGlassScope::isEnabledOf(toolkit::BuildContext& context)
{
    const LiquidGlassScope* scope = maybeOf(context);
    return scope && scope->m_enabled;
}

LiquidGlassQuality LiquidGlassScope::qualityOf(toolkit::BuildContext& context)
{
    const LiquidGlassScope* scope = maybeOf(context);
    // m_enabled plays no part here: a scope with glass off still reports its own quality.
    return scope && scope->m_quality ? *scope->m_quality : LiquidGlassQuality::Ultra;
}

} // namespace lumiq
