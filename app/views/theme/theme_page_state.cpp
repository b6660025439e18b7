/*
 * Defines the two values that the miniatures read beside the stored settings.
 */
#include "app/views/theme/theme_page_state.h"

#include "app/providers/settings_holders.h"

#include "reactive/container.h"

namespace views::theme {

// Standard and Ultra both give true, so readers can't tell them apart here.
const reactive::Provider<bool> liquidGlassProvider{[](reactive::Ref& ref) {
    return ref.watch(providers::themeSettingProvider.select([](const models::ThemeProps& theme) {
        return theme.liquidGlass != models::LiquidGlassMode::None;
    }));
}};

const reactive::Provider<double> systemTextScaleProvider{[](reactive::Ref&) { return 1.0; }};

} // namespace views::theme
