/*
 * Combines the border radius, insets, optional fill colour and the current colour scheme into one
 * decoration data object, and wraps the child in a scope that publishes it.
 */
#include "lumiq_ui/inputs/filled_input_theme.h"

#include "lumiq_ui/inputs/input_decoration_theme.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/theme.h"

namespace lumiq {

toolkit::ComponentPtr FilledInputTheme::build(toolkit::BuildContext& context) const
{
    const ColorScheme& scheme = colorSchemeOf(context);
    const AppInputBorder base = AppInputBorder::kitDefault().copyWith(m_borderRadius);
    // Serves the enabled, disabled and unfocused error states, so an input in error shows no
    // outline until it has focus.
    const AppInputBorder plain = base.copyWith(std::nullopt, toolkit::BorderSide::none());
    const auto outlined = [&base](Argb color) {
        return base.copyWith(std::nullopt, toolkit::BorderSide{toolkit::Color(color), 2.0});
    };
    // Each build makes a new data object, and the scope compares data by pointer, so dependants
    // are notified each time this builds.
    auto data = std::make_shared<InputDecorationThemeData>(InputDecorationThemeData{
        .contentPadding = m_contentPadding,
        .filled = true,
        .fillColor =
            m_fillColor.value_or(toolkit::Color(colorIn(raisedSurfaceLevelOf(context), scheme))),
        .hoverColor = toolkit::Color(0),
        .border = std::make_shared<AppInputBorder>(plain),
        .enabledBorder = plain,
        .disabledBorder = plain,
        .focusedBorder = outlined(scheme.primary),
        .errorBorder = plain,
        .focusedErrorBorder = outlined(scheme.error),
    });
    return std::make_shared<InputDecorationTheme>(std::move(data), m_child);
}

} // namespace lumiq
