#pragma once

#include "lumiq_ui/hct/brightness.h"
#include "toolkit/widgets/component.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/stateful_component.h"

#include <QSizeF>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
struct Locale;
} // namespace l10n

namespace lumiq {
class ThemeData;
} // namespace lumiq

namespace presentation {
class Dialogs;
} // namespace presentation

namespace ui::gallery {

// The locale the application's scenes speak, and its words.
[[nodiscard]] const l10n::Locale& sceneLocale();
[[nodiscard]] std::shared_ptr<const l10n::AppLocalizations> sceneWords();
// The words of the locale a stored setting names ("ja", "zh_CN"), over a registry of their own,
// made once for each.
[[nodiscard]] std::shared_ptr<const l10n::AppLocalizations>
sceneWordsIn(const std::string& localeSetting);
// The dialogs the scenes hand to what asks questions: without a presenter every question goes
// unasked, so a scene opens none.
[[nodiscard]] presentation::Dialogs& sceneDialogs();
// `content` in those words.
[[nodiscard]] toolkit::ComponentPtr inSceneWords(toolkit::ComponentPtr content);

// A window of `size`: the media facts of that size and the kit's view facts, a phone's layout
// when `mobile`.
[[nodiscard]] toolkit::ComponentPtr sizedSceneWindow(QSizeF size, bool mobile,
                                                     toolkit::ComponentPtr content);

// Windows side by side, their tops aligned, `gap` apart.
[[nodiscard]] toolkit::ComponentPtr sceneWindowRow(std::vector<toolkit::ComponentPtr> windows,
                                                   double gap);

struct SceneAppWindowOptions {
    QSizeF size;
    toolkit::ComponentPtr home;
    // Names the application's root navigator, for scenes that push onto it.
    toolkit::GlobalKey navigator = {};
    // The theme for the brightness of the theme around the window; the gallery's when empty.
    std::function<std::shared_ptr<const lumiq::ThemeData>(lumiq::Brightness)> theme = {};
    // The locale setting the window speaks.
    std::string locale = "en";
};

// One application window of a scene: the words of its locale and the kit's, laid out as the
// window's width asks (a phone's from 600 down), on a kit application showing `home` in the
// brightness of the theme around it.
class SceneAppWindow final : public toolkit::StatefulComponent {
public:
    explicit SceneAppWindow(SceneAppWindowOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] const SceneAppWindowOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    SceneAppWindowOptions m_options;
};

} // namespace ui::gallery
