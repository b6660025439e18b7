#include "app/application/app_themes.h"

#include "app/l10n/locale.h"
#include "app/providers/settings_holders.h"
#include "app/providers/theme_state.h"

#include "lumiq_ui/hct/hct.h"
#include "lumiq_ui/kit/font.h"
#include "reactive/reactive.h"

#include <QLocale>

namespace application {
namespace app_themes {

models::Brightness modelBrightness(lumiq::Brightness brightness)
{
    return brightness == lumiq::Brightness::Dark ? models::Brightness::Dark
                                                 : models::Brightness::Light;
}

std::vector<lumiq::FontLocale> fontLocales(const QString& joined)
{
    std::vector<lumiq::FontLocale> locales;
    for (const QString& tag : joined.split(u',', Qt::SkipEmptyParts))
        locales.push_back(lumiq::FontLocale::parse(tag));
    return locales;
}

} // namespace app_themes

lumiq::ColorScheme elevatedDarkScheme(const lumiq::ColorScheme& scheme)
{
    if (!scheme.isDark())
        return scheme;
    const auto tone = [](lumiq::Argb colour) { return lumiq::Hct::fromInt(colour).tone(); };
    const double lowStep = tone(scheme.surfaceContainer) - tone(scheme.surface);
    const double highStep =
        tone(scheme.surfaceContainerHighest) - tone(scheme.surfaceContainerHigh);
    lumiq::ColorScheme elevated = scheme;
    elevated.surface = scheme.surfaceContainer;
    elevated.surfaceDim = lumiq::shiftTone(scheme.surfaceDim, lowStep);
    elevated.surfaceBright = lumiq::shiftTone(scheme.surfaceBright, lowStep);
    elevated.surfaceContainerLowest = lumiq::shiftTone(scheme.surfaceContainerLowest, lowStep);
    elevated.surfaceContainerLow = lumiq::shiftTone(scheme.surfaceContainerLow, lowStep);
    elevated.surfaceContainer = scheme.surfaceContainerHigh;
    elevated.surfaceContainerHigh = scheme.surfaceContainerHighest;
    elevated.surfaceContainerHighest = lumiq::shiftTone(scheme.surfaceContainerHighest, highStep);
    return elevated;
}

std::shared_ptr<const lumiq::ThemeData> AppThemes::themeFor(const AppThemeInputs& inputs)
{
    const lumiq::Brightness brightness = inputs.scheme.brightness;
    const auto cached = m_byBrightness.find(brightness);
    if (cached != m_byBrightness.end() && cached->second.inputs == inputs)
        return cached->second.theme;
    lumiq::ThemeOptions options;
    options.colorScheme = inputs.scheme;
    options.platform = inputs.platform;
    options.fontFamily = inputs.fontFamily;
    options.fontFamilyFallback = lumiq::cjkFontFallback(
        inputs.fontFamily, app_themes::fontLocales(inputs.locales), inputs.platform);
    if (brightness == lumiq::Brightness::Dark)
        options.elevatedColorScheme = elevatedDarkScheme(inputs.scheme);
    auto theme = lumiq::ThemeData::create(std::move(options));
    m_byBrightness.insert_or_assign(brightness, Entry{inputs, theme});
    return theme;
}

AppThemeInputs appThemeInputs(reactive::Container& container, lumiq::Brightness brightness,
                              const QStringList& systemLocales)
{
    AppThemeInputs inputs;
    inputs.scheme = container.read(providers::genColorSchemeProvider(
        {app_themes::modelBrightness(brightness), std::nullopt, std::nullopt}));
    if (const auto family = container.read(providers::themeSettingProvider).fontFamily)
        inputs.fontFamily = QString::fromStdString(*family);
    QStringList locales;
    if (const auto chosen =
            l10n::localeFromSetting(container.read(providers::appSettingProvider).locale))
        locales.append(QString::fromStdString(chosen->toString()));
    locales.append(systemLocales);
    inputs.locales = locales.join(u',');
    return inputs;
}

QStringList systemPreferredLocales()
{
    return QLocale::system().uiLanguages();
}

} // namespace application
