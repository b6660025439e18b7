/*
 * Builds the button style shared by the page's status buttons from two optional colours, choosing
 * between a flat fill and a tinted glass pane by whether the context sits in a glass group.
 */
#include "app/views/dashboard/cards/status_button_style.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/tonal/tonal_button_theme.h"

namespace views::dashboard {

std::shared_ptr<const lumiq::ButtonStyle>
statusButtonStyle(toolkit::BuildContext& context, std::optional<toolkit::Color> background,
                  std::optional<toolkit::Color> foreground)
{
    lumiq::ButtonStyleValues values;
    values.pressLook = lumiq::PressLook::None;
    values.foregroundColor = foreground;
    if (background) {
        if (lumiq::GlassButtons::isGlassOf(context)) {
            values.backgroundColor = toolkit::Color(0);
            // The pane is computed once and captured by value, so the builder can run after this
            // call returns and gives the same pane for any interaction state.
            values.backgroundBuilder = lumiq::LiquidGlass::backgroundBuilder(
                [glass = lumiq::tintedGlassStyle(lumiq::colorSchemeOf(context), *background)](
                    const lumiq::InteractionStateSet&) { return glass; });
        } else {
            values.backgroundColor = background;
        }
    }
    return std::make_shared<const lumiq::ButtonStyle>(lumiq::styleFrom(std::move(values)));
}

} // namespace views::dashboard
