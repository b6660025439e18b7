#pragma once

#include "app/enum/app_state_enums.h"
#include "app/models/settings/theme_props.h"

#include "lumiq_ui/hct/color_scheme.h"

#include "reactive/notifier.h"
#include "reactive/provider.h"

#include <optional>
#include <tuple>
#include <vector>

// The colours the interface is drawn in, derived from the theme settings.
namespace providers {

// The accent and seed colours the platform offered at start-up.
struct DynamicColors {
    lumiq::Argb accentColor = 0xFF007AFF;
    std::optional<lumiq::Argb> darkSeed;
    std::optional<lumiq::Argb> lightSeed;
    friend bool operator==(const DynamicColors&, const DynamicColors&) = default;
};

class DynamicColor final : public reactive::Notifier<DynamicColors> {
protected:
    DynamicColors build(reactive::Ref&) override { return {}; }
};

inline const reactive::NotifierProvider<DynamicColor> dynamicColorProvider{
    reactive::Lifetime::Kept};

// Dark or light by the theme mode; the system's brightness for the system mode.
extern const reactive::Provider<models::Brightness> currentBrightnessProvider;

// A scheme for the brightness, seeded by the given colour, else the theme's primary colour,
// else the platform's seed for that brightness, else its accent colour; pure black for the
// given flag, else the theme's. Schemes are cached process-wide, 64 at most, least recently
// used evicted first.
using ColorSchemeKey =
    std::tuple<models::Brightness, std::optional<lumiq::Argb>, std::optional<bool>>;
extern const reactive::ProviderFamily<lumiq::ColorScheme, ColorSchemeKey> genColorSchemeProvider;

// The window's background effect.
struct WindowBlurRequest {
    models::Brightness brightness = models::Brightness::Light;
    bool enabled = false;
    lumiq::Argb tint = 0;
    friend bool operator==(const WindowBlurRequest&, const WindowBlurRequest&) = default;
};
// Tinted with the scheme's surfaceContainer, the colour the side bar is drawn in.
extern const reactive::Provider<WindowBlurRequest> windowBlurRequestProvider;

// What the theme page's colour selector shows.
struct ThemeColorsSelectorState {
    std::optional<models::ArgbColor> primaryColor;
    std::vector<models::ArgbColor> primaryColors;
    models::ColorStyle colorStyle = models::ColorStyle::Vivid;
    // The preset blue with the eight presets in order and the vivid style.
    bool isDefault = false;
    friend bool operator==(const ThemeColorsSelectorState&,
                           const ThemeColorsSelectorState&) = default;
};
[[nodiscard]] ThemeColorsSelectorState themeColorsSelectorStateOf(const models::ThemeProps& theme);
extern const reactive::Provider<ThemeColorsSelectorState> themeColorsSelectorStateProvider;

// Whether the theme previews draw the navigation bar floating.
extern const reactive::Provider<bool> floatingBarProvider;

// The number of colour schemes the process-wide cache keeps.
inline constexpr std::size_t kColorSchemeCacheSize = 64;

} // namespace providers
