/*
 * Finds the kit's words for a context; a scope holding a null pointer falls back to English like a
 * missing one.
 */
#include "lumiq_ui/kit/l10n.h"

#include "toolkit/widgets/build_context.h"

namespace lumiq {

const UiLocalizations& UiLocalizations::of(toolkit::BuildContext& context)
{
    // Static, because the caller gets a reference that must outlive this call.
    static const UiLocalizations kEnglish;
    const auto* scope = context.dependOnInherited<UiLocalizationsScope>();
    return scope && scope->m_localizations ? *scope->m_localizations : kEnglish;
}

} // namespace lumiq
