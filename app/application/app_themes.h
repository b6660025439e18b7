#pragma once

#include "lumiq_ui/hct/color_scheme.h"
#include "lumiq_ui/theme/theme_data.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace reactive {
class Container;
}

namespace application {

// The dark scheme whose surfaces all sit one step higher, for layers drawn above the page: the
// surface takes the container colour, each container the next one up, and the roles without a
// higher neighbour are raised by the tone step between their neighbours. A light scheme comes
// back unchanged.
[[nodiscard]] lumiq::ColorScheme elevatedDarkScheme(const lumiq::ColorScheme& scheme);

// What a theme is built from; a cached theme is reused exactly while these are equal.
struct AppThemeInputs {
    lumiq::ColorScheme scheme;
    std::optional<QString> fontFamily;
    // The locale setting's locale (when it names one), then the system's preferred locales,
    // joined by ",".
    QString locales;
    lumiq::TargetPlatform platform = lumiq::TargetPlatform::Windows;

    bool operator==(const AppThemeInputs&) const = default;
};

// The application's theme per brightness, rebuilt only when its inputs change: the kit's themes
// are compared by object, so reusing one spares every themed component a rebuild.
class AppThemes final {
public:
    [[nodiscard]] std::shared_ptr<const lumiq::ThemeData> themeFor(const AppThemeInputs& inputs);

private:
    struct Entry {
        AppThemeInputs inputs;
        std::shared_ptr<const lumiq::ThemeData> theme;
    };
    std::map<lumiq::Brightness, Entry> m_byBrightness;
};

// The inputs of the theme for one brightness as the settings and the system give them now:
// the generated scheme, the theme's font family and the locales.
[[nodiscard]] AppThemeInputs appThemeInputs(reactive::Container& container,
                                            lumiq::Brightness brightness,
                                            const QStringList& systemLocales);

// The system's preferred locales, in its order.
[[nodiscard]] QStringList systemPreferredLocales();

} // namespace application
