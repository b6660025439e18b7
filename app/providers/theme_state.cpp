#include "app/providers/theme_state.h"

#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"

#include "lumiq_ui/hct/hct.h"

#include <algorithm>
#include <list>

namespace providers {
namespace {

using SchemeKey = std::tuple<lumiq::Argb, models::Brightness, models::ColorStyle, bool>;

lumiq::Brightness kitBrightness(models::Brightness brightness)
{
    return brightness == models::Brightness::Dark ? lumiq::Brightness::Dark
                                                  : lumiq::Brightness::Light;
}

lumiq::ColorStyle kitStyle(models::ColorStyle style)
{
    switch (style) {
    case models::ColorStyle::Vivid:
        return lumiq::ColorStyle::Vivid;
    case models::ColorStyle::Tinted:
        return lumiq::ColorStyle::Tinted;
    case models::ColorStyle::Soft:
        return lumiq::ColorStyle::Soft;
    case models::ColorStyle::Monochrome:
        return lumiq::ColorStyle::Monochrome;
    }
    return lumiq::ColorStyle::Vivid;
}

// Surfaces black; the raised containers keep their hue and chroma, darkened by the tone the
// surface had, so that they still stand apart from it.
lumiq::ColorScheme pureBlack(lumiq::ColorScheme scheme)
{
    const double surfaceTone = lumiq::Hct::fromInt(scheme.surface).tone();
    constexpr lumiq::Argb kBlack = 0xFF000000;
    scheme.surface = kBlack;
    scheme.surfaceDim = kBlack;
    scheme.surfaceContainerLowest = kBlack;
    for (lumiq::Argb* role :
         {&scheme.surfaceBright, &scheme.surfaceContainerLow, &scheme.surfaceContainer,
          &scheme.surfaceContainerHigh, &scheme.surfaceContainerHighest})
        *role = lumiq::shiftTone(*role, -surfaceTone);
    return scheme;
}

// Least recently used first. Main thread only, like the holders that use it.
class SchemeCache final {
public:
    const lumiq::ColorScheme& get(const SchemeKey& key)
    {
        const auto hit = std::ranges::find(m_entries, key, &Entry::first);
        if (hit != m_entries.end()) {
            m_entries.splice(m_entries.end(), m_entries, hit);
            return m_entries.back().second;
        }
        const auto& [seed, brightness, style, black] = key;
        lumiq::ColorScheme scheme =
            lumiq::ColorScheme::fromSeed(kitBrightness(brightness), seed, kitStyle(style));
        if (black && brightness == models::Brightness::Dark)
            scheme = pureBlack(scheme);
        m_entries.emplace_back(key, scheme);
        if (m_entries.size() > kColorSchemeCacheSize)
            m_entries.pop_front();
        return m_entries.back().second;
    }

private:
    using Entry = std::pair<SchemeKey, lumiq::ColorScheme>;
    std::list<Entry> m_entries;
};

SchemeCache& schemeCache()
{
    static SchemeCache cache;
    return cache;
}

} // namespace

const reactive::Provider<models::Brightness> currentBrightnessProvider{[](reactive::Ref& ref) {
    const models::ThemeMode mode = ref.watch(themeSettingProvider.select(
        [](const models::ThemeProps& theme) { return theme.themeMode; }));
    switch (mode) {
    case models::ThemeMode::Dark:
        return models::Brightness::Dark;
    case models::ThemeMode::Light:
        return models::Brightness::Light;
    case models::ThemeMode::System:
        break;
    }
    return ref.watch(systemBrightnessProvider);
}};

const reactive::ProviderFamily<lumiq::ColorScheme, ColorSchemeKey> genColorSchemeProvider{
    [](reactive::Ref& ref, const ColorSchemeKey& key) {
        const auto& [brightness, color, black] = key;
        const auto [style, primary, themeBlack] =
            ref.watch(themeSettingProvider.select([](const models::ThemeProps& theme) {
                return std::tuple(theme.colorStyle, theme.primaryColor, theme.pureBlack);
            }));
        const DynamicColors dynamic = ref.watch(dynamicColorProvider);
        lumiq::Argb seed = dynamic.accentColor;
        if (color)
            seed = *color;
        else if (primary)
            seed = static_cast<lumiq::Argb>(*primary);
        else if (const auto platform =
                     brightness == models::Brightness::Light ? dynamic.lightSeed : dynamic.darkSeed)
            seed = *platform;
        return schemeCache().get({seed, brightness, style, black.value_or(themeBlack)});
    }};

const reactive::Provider<WindowBlurRequest> windowBlurRequestProvider{[](reactive::Ref& ref) {
    const models::Brightness brightness = ref.watch(currentBrightnessProvider);
    const bool enabled = ref.watch(themeSettingProvider.select(
        [](const models::ThemeProps& theme) { return theme.sidebarBlur; }));
    const lumiq::ColorScheme scheme =
        ref.watch(genColorSchemeProvider({brightness, std::nullopt, std::nullopt}));
    return WindowBlurRequest{brightness, enabled, scheme.surfaceContainer};
}};

ThemeColorsSelectorState themeColorsSelectorStateOf(const models::ThemeProps& theme)
{
    const bool isDefault = theme.primaryColor == models::kDefaultPrimaryColor &&
                           theme.primaryColors == models::defaultPrimaryColors() &&
                           theme.colorStyle == models::ColorStyle::Vivid;
    return {theme.primaryColor, theme.primaryColors, theme.colorStyle, isDefault};
}

const reactive::Provider<ThemeColorsSelectorState> themeColorsSelectorStateProvider{
    [](reactive::Ref& ref) {
        return ref.watch(themeSettingProvider.select(themeColorsSelectorStateOf));
    }};

const reactive::Provider<bool> floatingBarProvider{[](reactive::Ref& ref) {
    return ref.watch(appSettingProvider.select(
        [](const models::AppSettingProps& app) { return app.floatingNavigationBar; }));
}};

} // namespace providers
