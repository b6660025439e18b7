/*
 * Generates the same four scenes for each supported locale, keyed by page name and locale, so a
 * newly supported language gets its scenes without a change here. Each scene only stores how to
 * build its window; the locale is passed on when the build function is called. The start frame
 * serves two of the pages, with toolsIn changing its container's state to reach the second.
 */
#include "app/gallery/locale_scenes.h"

#include "app/gallery/general_settings_scenes.h"
#include "app/gallery/panel_mine_scenes.h"
#include "app/gallery/start_frame_scenes.h"
#include "app/l10n/app_localization_delegate.h"
#include "app/l10n/locale.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"

#include "reactive/container.h"

#include <string>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// Once the start frame's pages have faded in.
constexpr int kLocaleScenesShownAt = 1000;

ComponentPtr toolsIn(std::string locale)
{
    // With the developer's row, so that every row of the section is shown.
    const auto onTools = [](reactive::Container& container) {
        // Both changes go through the container's notifiers, the page switch and then the setting;
        // the lambda captures nothing, so it can be called after toolsIn has returned.
        container.notifier(providers::currentPageLabelProvider)->setState(models::PageLabel::Tools);
        // The update gets a copy of the settings and returns it changed, leaving the other
        // settings as they were.
        container.notifier(providers::appSettingProvider)->update([](auto props) {
            props.developerMode = true;
            return props;
        });
    };
    return startFrame(kLocaleSceneWindow, {.locale = std::move(locale), .onContainer = onTools});
}

} // namespace

std::map<QString, lumiq::gallery::Scene> localeScenes()
{
    using lumiq::gallery::Scene;
    const std::vector<lumiq::Brightness> light{lumiq::Brightness::Light};
    std::map<QString, Scene> scenes;
    for (const l10n::Locale& locale : l10n::AppLocalizationDelegate::supportedLocales()) {
        // Captured by value in each build function below, because those run after this loop, when
        // its variables are gone. For "ja" the suffix is "-in-ja" and the keys are
        // "dashboard-in-ja", "tools-in-ja", "general-settings-in-ja" and "panel-mine-in-ja".
        // emplace keeps the first entry if a key comes up twice.
        const std::string setting = locale.toString();
        const QString suffix = "-in-" + QString::fromStdString(setting);
        // The dashboard's memory card keeps its next reading's timer armed while it is shown.
        scenes.emplace(
            "dashboard" + suffix,
            Scene{
                .build = [setting] { return startFrame(kLocaleSceneWindow, {.locale = setting}); },
                .size = kLocaleSceneSize,
                .filmstripFrom = kLocaleScenesShownAt,
                .keepsMoving = true,
                .brightnesses = light});
        // Starts its filmstrip at 1000 like the dashboard, since both come up through the start
        // frame; the two scenes below are windows of their own and leave that at its default.
        scenes.emplace("tools" + suffix, Scene{.build = [setting] { return toolsIn(setting); },
                                               .size = kLocaleSceneSize,
                                               .filmstripFrom = kLocaleScenesShownAt,
                                               .brightnesses = light});
        scenes.emplace(
            "general-settings" + suffix,
            Scene{.build = [setting] { return generalSettingsWindow(kLocaleSceneWindow, setting); },
                  .size = kLocaleSceneSize,
                  .brightnesses = light});
        scenes.emplace(
            "panel-mine" + suffix,
            Scene{
                .build = [setting] { return panelMineAccountWindow(kLocaleSceneWindow, setting); },
                .size = kLocaleSceneSize,
                .brightnesses = light});
    }
    return scenes;
}

} // namespace ui::gallery
