/*
 * Derives the whole colour scheme from kInitErrorSeed and the given brightness, reading no other
 * state.
 */
#include "lumiq_ui/app/init_error_theme.h"

#include "lumiq_ui/theme/theme_data.h"

namespace lumiq {

std::shared_ptr<const ThemeData> initErrorThemeFor(Brightness brightness)
{
    return ThemeData::create({.colorScheme = ColorScheme::fromSeed(brightness, kInitErrorSeed)});
}

} // namespace lumiq
