/*
 * Looks up the decoration data for a context, falling back to one shared default.
 */
#include "lumiq_ui/inputs/input_decoration_theme.h"

#include "toolkit/widgets/build_context.h"

namespace lumiq {

const InputDecorationThemeData& InputDecorationTheme::of(toolkit::BuildContext& context)
{
    if (const auto* scope = context.dependOnInherited<InputDecorationTheme>())
        return *scope->m_data;
    // Static because callers receive a reference that outlives this call.
    static const InputDecorationThemeData kDefault{
        .border = std::make_shared<AppInputBorder>(AppInputBorder::kitDefault())};
    return kDefault;
}

} // namespace lumiq
