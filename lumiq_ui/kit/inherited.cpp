/*
 * Looks up the nearest page scope of each kind and registers the calling context as its dependant,
 * so that a later change of the value rebuilds the caller. Where no scope lies above, each lookup
 * answers with its own default.
 */
#include "lumiq_ui/kit/inherited.h"

#include "toolkit/widgets/build_context.h"

namespace lumiq {

std::optional<double> TopInsetScope::maybeInsetOf(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<TopInsetScope>();
    // Empty both without a scope and when the scope holds no fixed inset; callers cannot tell the
    // two apart.
    return scope ? scope->m_inset : std::nullopt;
}

double BottomInsetScope::insetOf(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<BottomInsetScope>();
    return scope ? scope->m_inset : 0.0;
}

std::optional<double> FloatingBarScope::maybeHeightOf(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<FloatingBarScope>();
    return scope ? std::optional(scope->m_height) : std::nullopt;
}

bool PageActivityScope::isActiveOf(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<PageActivityScope>();
    return !scope || scope->m_active;
}

} // namespace lumiq
