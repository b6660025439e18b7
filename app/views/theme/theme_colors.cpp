/*
 * Holds the rules behind the theme colour section. The functions that change settings take the
 * theme properties by value and return the changed copy, so nothing is stored here. They keep the
 * colour list and the selection in step when an entry is added, replaced or removed. The rest
 * works out labels, brightness and the swatch grid for display.
 */
#include "app/views/theme/theme_colors.h"

#include "app/l10n/app_localizations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace views::theme {

namespace {

constexpr double kSwatchTarget = 44;
constexpr double kLeastSwatchGap = 6;

bool lists(const std::vector<models::ArgbColor>& colors, models::ArgbColor color)
{
    return std::ranges::find(colors, color) != colors.end();
}

double linearChannel(int byte)
{
    // Undoes the sRGB transfer curve, which is linear near black and a power curve above; 128
    // becomes about 0.216.
    const double c = byte / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

std::vector<std::optional<models::ArgbColor>> swatchEntries(const models::ThemeProps& theme)
{
    std::vector<std::optional<models::ArgbColor>> entries{std::nullopt};
    entries.insert(entries.end(), theme.primaryColors.begin(), theme.primaryColors.end());
    return entries;
}

models::ThemeProps withSelectedColor(models::ThemeProps theme,
                                     std::optional<models::ArgbColor> color)
{
    theme.primaryColor = color;
    return theme;
}

models::ThemeProps withAddedColor(models::ThemeProps theme, models::ArgbColor color)
{
    if (!lists(theme.primaryColors, color))
        theme.primaryColors.push_back(color);
    theme.primaryColor = color;
    return theme;
}

models::ThemeProps withEditedColor(models::ThemeProps theme, models::ArgbColor previous,
                                   models::ArgbColor color)
{
    auto& colors = theme.primaryColors;
    const auto edited = std::ranges::find(colors, previous);
    // Editing to the same colour has to leave here, since the duplicate check below would find the
    // entry itself and erase it.
    if (color == previous || edited == colors.end())
        return theme;
    // With red and blue listed, editing red to blue leaves a single blue; a selected red becomes
    // blue in either branch.
    if (lists(colors, color))
        colors.erase(edited);
    else
        *edited = color;
    if (theme.primaryColor == previous)
        theme.primaryColor = color;
    return theme;
}

models::ThemeProps withoutColor(models::ThemeProps theme, models::ArgbColor color)
{
    auto& colors = theme.primaryColors;
    if (const auto found = std::ranges::find(colors, color); found != colors.end())
        colors.erase(found);
    if (theme.primaryColor == color) {
        // Runs after the erase, so deleting the default colour itself while it is selected falls
        // back to following the system.
        theme.primaryColor = lists(colors, models::kDefaultPrimaryColor)
                                 ? std::optional(models::kDefaultPrimaryColor)
                                 : std::nullopt;
    }
    return theme;
}

models::ThemeProps withDefaultColors(models::ThemeProps theme)
{
    theme.primaryColor = models::kDefaultPrimaryColor;
    theme.colorStyle = models::ColorStyle::Vivid;
    theme.primaryColors = models::defaultPrimaryColors();
    return theme;
}

models::ThemeProps withColorStyle(models::ThemeProps theme, models::ColorStyle style)
{
    theme.colorStyle = style;
    return theme;
}

lumiq::Argb systemColorFor(const providers::DynamicColors& colors, models::Brightness brightness)
{
    const std::optional<lumiq::Argb>& seed =
        brightness == models::Brightness::Light ? colors.lightSeed : colors.darkSeed;
    return seed.value_or(colors.accentColor);
}

std::string swatchLabel(std::optional<models::ArgbColor> color,
                        const l10n::AppLocalizations& messages)
{
    if (!color)
        return messages.followSystem();
    const auto argb = lumiq::Argb(*color);
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", lumiq::redOf(argb), lumiq::greenOf(argb),
                  lumiq::blueOf(argb));
    return text;
}

bool isEstimatedLight(lumiq::Argb color)
{
    const double luminance = 0.2126 * linearChannel(lumiq::redOf(color)) +
                             0.7152 * linearChannel(lumiq::greenOf(color)) +
                             0.0722 * linearChannel(lumiq::blueOf(color));
    // Equals a luminance above about 0.337: grey 128 at 0.216 counts as dark, white at 1.0 as
    // light.
    return (luminance + 0.05) * (luminance + 0.05) > 0.15;
}

SwatchGrid swatchGridFor(double width)
{
    // A row of n needs 44n + 6(n - 1), hence the gap added on both sides. Width 300 gives 306 /
    // 50, so 6 per row, and the gap below becomes floor(36 / 5) = 7.
    const int perRow =
        std::max(1, int(std::floor((width + kLeastSwatchGap) / (kSwatchTarget + kLeastSwatchGap))));
    // A single column has no gaps, and perRow - 1 would be a zero divisor.
    if (perRow == 1)
        return {1, 0};
    return {perRow, std::floor((width - kSwatchTarget * perRow) / (perRow - 1))};
}

} // namespace views::theme
