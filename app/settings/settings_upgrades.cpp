#include "app/settings/settings_upgrades.h"

#include <algorithm>
#include <utility>

namespace settings {
namespace {

using models::ArgbColor;
using models::Config;

Config resetThemeColors(Config config)
{
    auto& theme = config.themeProps;
    theme.primaryColor = models::kDefaultPrimaryColor;
    theme.colorStyle = models::ColorStyle::Vivid;
    theme.primaryColors = models::defaultPrimaryColors();
    return config;
}

Config keepGlassLook(Config config)
{
    if (config.themeProps.liquidGlass == models::LiquidGlassMode::Standard)
        config.themeProps.liquidGlass = models::LiquidGlassMode::Ultra;
    return config;
}

ArgbColor followedColor(ArgbColor color)
{
    static constexpr std::pair<ArgbColor, ArgbColor> kMoved[] = {
        {0xFFAF52DE, 0xFFCB30E0}, {0xFFFF3B30, 0xFFFF383C}, {0xFFFF9500, 0xFFFF8D28}};
    for (const auto& [from, to] : kMoved) {
        if (color == from)
            return to;
    }
    return color;
}

// A palette that held both an old colour and its replacement keeps the first occurrence.
Config followSystemColors(Config config)
{
    auto& theme = config.themeProps;
    if (theme.primaryColor)
        theme.primaryColor = followedColor(*theme.primaryColor);
    std::vector<ArgbColor> colors;
    for (const ArgbColor color : theme.primaryColors) {
        const ArgbColor followed = followedColor(color);
        if (std::find(colors.begin(), colors.end(), followed) == colors.end())
            colors.push_back(followed);
    }
    theme.primaryColors = std::move(colors);
    return config;
}

Config turnOffSidebarBlur(Config config)
{
    config.themeProps.sidebarBlur = false;
    return config;
}

} // namespace

const std::map<std::int64_t, SettingsUpgrade>& settingsUpgrades()
{
    static const std::map<std::int64_t, SettingsUpgrade> steps{{1, resetThemeColors},
                                                               {2, keepGlassLook},
                                                               {3, followSystemColors},
                                                               {4, turnOffSidebarBlur}};
    return steps;
}

Config applySettingsUpgrades(Config config, std::int64_t done)
{
    for (const auto& [number, step] : settingsUpgrades()) {
        if (number > done)
            config = step(std::move(config));
    }
    return config;
}

} // namespace settings
