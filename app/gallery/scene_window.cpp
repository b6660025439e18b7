#include "app/gallery/scene_window.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/app_ui_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/presentation/dialogs.h"
#include "app/ui/kit_ui_localizations.h"
#include "app/ui/localizations_scope.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/gallery/gallery_scenes.h"
#include "lumiq_ui/indicators/illustration_seed_scope.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/state.h"

#include <map>

namespace ui::gallery {
namespace {

// Up to this width a window is laid out as a phone's.
constexpr double kScenePhoneWidth = 600;
// Every empty state of a scene draws its artwork alike on every run, unless its page picks a
// look itself: a golden must not depend on the process's random draw.
constexpr std::uint32_t kSceneIllustrationSeed = 7;

class SceneAppWindowState final : public toolkit::StateOf<SceneAppWindow> {
public:
    void initState() override
    {
        const std::string& locale = component().options().locale;
        m_locale = *l10n::localeFromSetting(locale);
        m_kitSource = std::make_shared<const l10n::AppUiLocalizations>(sceneWordsIn(locale));
        m_kit = std::make_shared<const l10n::KitUiLocalizations>(m_kitSource);
    }

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const SceneAppWindowOptions& options = component().options();
        const bool dark = lumiq::Theme::of(context).colorScheme().isDark();
        const lumiq::Brightness brightness =
            dark ? lumiq::Brightness::Dark : lumiq::Brightness::Light;
        const QSizeF size = options.size;
        toolkit::MediaFacts facts;
        facts.size = size;
        // The window shows on the device it is drawn for: its icons are decoded for that
        // device's pixels, as in the application's window, not for a ratio of 1 and scaled up.
        facts.devicePixelRatio = toolkit::MediaScope::devicePixelRatioOf(context);
        return toolkit::ConstrainedBox::sized(
            size.width(), size.height(),
            std::make_shared<toolkit::MediaScope>(
                facts,
                std::make_shared<l10n::LocalizationsScope>(
                    m_locale,
                    l10n::LocalizationsScope::Resources()
                        .add(sceneWordsIn(options.locale))
                        .add(m_kitSource),
                    std::make_shared<lumiq::UiLocalizationsScope>(
                        m_kit,
                        std::make_shared<lumiq::ViewScope>(
                            size, size.width() <= kScenePhoneWidth, QSizeF(),
                            std::make_shared<lumiq::IllustrationSeedScope>(
                                kSceneIllustrationSeed,
                                std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                                    .navigatorKey = options.navigator,
                                    .home = options.home,
                                    .theme = options.theme
                                                 ? options.theme(brightness)
                                                 : lumiq::gallery::galleryTheme(
                                                       brightness, lumiq::gallery::kDefaultSeed),
                                    .themeMode = dark ? lumiq::ThemeMode::Dark
                                                      : lumiq::ThemeMode::Light})))))));
    }

private:
    l10n::Locale m_locale;
    std::shared_ptr<const l10n::AppUiLocalizations> m_kitSource;
    std::shared_ptr<const lumiq::UiLocalizations> m_kit;
};

} // namespace

const l10n::Locale& sceneLocale()
{
    static const l10n::Locale kLocale{"en", std::nullopt, std::nullopt};
    return kLocale;
}

std::shared_ptr<const l10n::AppLocalizations> sceneWords()
{
    static const auto kWords =
        l10n::AppLocalizations::load(std::make_shared<l10n::MessageRegistry>(), sceneLocale());
    return kWords;
}

std::shared_ptr<const l10n::AppLocalizations> sceneWordsIn(const std::string& localeSetting)
{
    if (localeSetting == "en")
        return sceneWords();
    static std::map<std::string, std::shared_ptr<const l10n::AppLocalizations>> words;
    auto& loaded = words[localeSetting];
    if (!loaded)
        loaded = l10n::AppLocalizations::load(std::make_shared<l10n::MessageRegistry>(),
                                              *l10n::localeFromSetting(localeSetting));
    return loaded;
}

presentation::Dialogs& sceneDialogs()
{
    static presentation::Dialogs dialogs(*sceneWords());
    return dialogs;
}

toolkit::ComponentPtr inSceneWords(toolkit::ComponentPtr content)
{
    return std::make_shared<l10n::LocalizationsScope>(
        sceneLocale(), l10n::LocalizationsScope::Resources().add(sceneWords()), std::move(content));
}

toolkit::ComponentPtr sizedSceneWindow(QSizeF size, bool mobile, toolkit::ComponentPtr content)
{
    toolkit::MediaFacts facts;
    facts.size = size;
    return toolkit::ConstrainedBox::sized(
        size.width(), size.height(),
        std::make_shared<toolkit::MediaScope>(
            facts, std::make_shared<lumiq::ViewScope>(size, mobile, QSizeF(), std::move(content))));
}

toolkit::ComponentPtr sceneWindowRow(std::vector<toolkit::ComponentPtr> windows, double gap)
{
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = gap;
    return toolkit::Flex::row(std::move(windows), row);
}

std::unique_ptr<toolkit::State> SceneAppWindow::createState() const
{
    return std::make_unique<SceneAppWindowState>();
}

} // namespace ui::gallery
