#pragma once

#include "lumiq_ui/theme/theme_data.h"

#include "toolkit/widgets/component.h"

#include <QSizeF>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

struct Scene {
    std::function<toolkit::ComponentPtr()> build;
    // The logical size the scene is laid out for.
    QSizeF size;
    // Input given once the scene is shown (a press), for scenes about interaction; and the
    // moments after it (in milliseconds) that show it, as a filmstrip. A still scene has none.
    std::function<void(toolkit::HeadlessView&)> act = {};
    std::vector<int> filmstrip = {};
    // The moment the filmstrip counts from, for input that takes time of its own to give (a
    // drag): its moments are shown that long after the scene is first shown.
    int filmstripFrom = 0;
    // A scene that never comes to rest (a blinking caret, a running indicator) skips only the
    // check that nothing is left running once it has settled.
    bool keepsMoving = false;
    // The device pixel ratios it is checked at; a ratio other than 1 names its golden with the
    // ratio ("hairlines_light@1.5x").
    std::vector<double> devicePixelRatios = {1.0};
    // The brightnesses it is checked in; a scene about words rather than colours needs one.
    std::vector<Brightness> brightnesses = {Brightness::Light, Brightness::Dark};
};

// The kit's scenes by name; every kit part adds its own.
[[nodiscard]] const std::map<QString, Scene>& scenes();

// The theme the gallery shows a scene in: the scheme of a seed colour in one brightness.
[[nodiscard]] std::shared_ptr<const ThemeData> galleryTheme(Brightness brightness, Argb seed);

// A scene on the theme's page background, under that theme.
[[nodiscard]] toolkit::ComponentPtr inTheme(std::shared_ptr<const ThemeData> theme,
                                            toolkit::ComponentPtr scene);

constexpr Argb kDefaultSeed = 0xFF6750A4;

} // namespace lumiq::gallery
