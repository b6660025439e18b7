#pragma once

#include "app/enum/app_state_enums.h"
#include "app/models/settings/theme_props.h"
#include "app/providers/theme_state.h"

#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

// The theme colour section's edits of the seed colour, the colour list and the colour style.
// Each takes the current theme settings and gives the changed copy; the caller stores it.
namespace views::theme {

// The follow-system entry (none) first, then the user's colours in order.
[[nodiscard]] std::vector<std::optional<models::ArgbColor>>
swatchEntries(const models::ThemeProps& theme);

// Selecting the follow-system entry gives none.
[[nodiscard]] models::ThemeProps withSelectedColor(models::ThemeProps theme,
                                                   std::optional<models::ArgbColor> color);
// A colour already listed is only selected; a new one is appended and selected.
[[nodiscard]] models::ThemeProps withAddedColor(models::ThemeProps theme, models::ArgbColor color);
// Replaces the first `previous` by `color`; when `color` is listed already, the edited entry
// merges into it. The selection follows the edited entry. A `previous` no longer listed
// changes nothing.
[[nodiscard]] models::ThemeProps
withEditedColor(models::ThemeProps theme, models::ArgbColor previous, models::ArgbColor color);
// Removes the first `color`. When it was selected, the default blue is selected if still
// listed, else the system colour is followed.
[[nodiscard]] models::ThemeProps withoutColor(models::ThemeProps theme, models::ArgbColor color);
// The default blue, the preset list and the vivid style; all other settings stay.
[[nodiscard]] models::ThemeProps withDefaultColors(models::ThemeProps theme);
[[nodiscard]] models::ThemeProps withColorStyle(models::ThemeProps theme, models::ColorStyle style);

// The platform colour the follow-system entry shows for the brightness: its seed for that
// brightness, else its accent colour.
[[nodiscard]] lumiq::Argb systemColorFor(const providers::DynamicColors& colors,
                                         models::Brightness brightness);

// "#" and the red, green and blue bytes in upper-case hexadecimal; "Follow system" for none.
[[nodiscard]] std::string swatchLabel(std::optional<models::ArgbColor> color,
                                      const l10n::AppLocalizations& messages);

// Whether a check mark on the colour is drawn dark: the colour is estimated light.
[[nodiscard]] bool isEstimatedLight(lumiq::Argb color);

// How many 44-wide swatch targets share a row of the card, and the gap between them (also
// between rows), so that full rows span the width.
struct SwatchGrid {
    int perRow = 1;
    double spacing = 0;
    friend bool operator==(const SwatchGrid&, const SwatchGrid&) = default;
};
[[nodiscard]] SwatchGrid swatchGridFor(double width);

} // namespace views::theme
