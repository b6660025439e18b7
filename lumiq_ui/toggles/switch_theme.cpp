/*
 * Yields the nearest theme's switch measures, or one shared default set when there is no theme or
 * its data is null.
 */
#include "lumiq_ui/toggles/switch_theme.h"

#include "toolkit/widgets/build_context.h"

namespace lumiq {

const SwitchThemeData& SwitchTheme::of(toolkit::BuildContext& context)
{
    static const SwitchThemeData kDefaults;
    const auto* theme = context.dependOnInherited<SwitchTheme>();
    return theme && theme->m_data ? *theme->m_data : kDefaults;
}

} // namespace lumiq
