/*
 * Builds a bar's icon button from its action's data: a spinner without a press handler while
 * loading, otherwise the glyph or given icon with the action's handler, and the primary fill in
 * either case when selected.
 */
#include "lumiq_ui/controls/app_bar_action_button.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/navigation/bar_item_glyph.h"
#include "lumiq_ui/theme/theme.h"

namespace lumiq {
namespace {

// The icon size of a bar's tonal buttons.
constexpr double kBarIconSize = 24;

} // namespace

toolkit::ComponentPtr AppBarActionButton::build(toolkit::BuildContext& context) const
{
    IconButtonOptions options;
    const bool selected = m_data.isSelected.value_or(false);
    if (m_data.isLoading) {
        // On a selected button's primary fill the arc takes the fill's foreground.
        options.icon = std::make_shared<ActivityIndicator>(ActivityIndicatorOptions{
            .size = kBarIconSize,
            .color = selected ? std::optional(toolkit::Color(colorSchemeOf(context).onPrimary))
                              : std::nullopt});
    } else {
        // Data without a handler leaves the option unset too, so the button never gets a callback
        // that would call nothing.
        if (m_data.onPressed)
            options.onPressed = [callback = m_data.onPressed] { (*callback)(); };
        options.icon = std::make_shared<BarItemGlyph>(
            m_icon ? m_icon : std::make_shared<GlyphIcon>(m_data.glyph));
    }
    if (selected) {
        const ColorScheme& scheme = colorSchemeOf(context);
        options.style = std::make_shared<const ButtonStyle>(
            styleFrom({.foregroundColor = toolkit::Color(scheme.onPrimary),
                       .backgroundColor = toolkit::Color(scheme.primary)}));
    }
    // The optional goes through as it is: an unset value counts as false for the colours above but
    // still reaches the button as unset.
    options.isSelected = m_data.isSelected;
    options.tooltip = m_data.tooltip;
    return std::make_shared<IconButton>(std::move(options));
}

} // namespace lumiq
