/*
 * Builds the row that shows the interface language and lets the user pick another. The state
 * watches the locale field of the app settings, turns the stored string into an optional locale,
 * and gives the option row a store callback, the choices and a labelling function. A pick is
 * written back through the settings notifier, and the change of the watched field brings the row
 * up to date.
 */
#include "app/views/tools/locale_item.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/providers/settings_holders.h"
#include "app/ui/language_option_label.h"
#include "app/ui/list_item.h"
#include "app/ui/screen_state.h"
#include "app/widgets/icons/tool_glyphs.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "reactive/container.h"
#include "toolkit/widgets/text_components.h"

namespace views::tools {
namespace {

using LocaleChoice = std::optional<l10n::Locale>;

std::vector<LocaleChoice> localeChoices()
{
    // The empty optional comes first and stands for having no stored locale.
    std::vector<LocaleChoice> choices{std::nullopt};
    for (const char* language : {"en", "es", "fr", "ja", "ko", "ru"})
        choices.push_back(l10n::Locale{language, std::nullopt, std::nullopt});
    // This is the one entry with a region; the six before it name a language only.
    choices.push_back(l10n::Locale{"zh", std::nullopt, "CN"});
    return choices;
}

class LocaleItemState final : public ui::ScreenState<LocaleItem> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        reactive::Container& container = component().container();
        const LocaleChoice current =
            l10n::localeFromSetting(watch(providers::appSettingProvider.select(
                [](const models::AppSettingProps& settings) { return settings.locale; })));
        // Captures the container rather than the state, so storing a pick needs only the container
        // to be alive.
        auto store = [&container](const LocaleChoice& choice) {
            container.notifier(providers::appSettingProvider)
                ->update([&choice](models::AppSettingProps props) {
                    // An empty choice clears the field instead of writing a tag.
                    props.locale = choice ? std::optional(choice->toString()) : std::nullopt;
                    return props;
                });
        };
        auto text = [&context](const LocaleChoice& choice) {
            return QString::fromStdString(l10n::languageOptionLabel(context, choice));
        };
        return ui::ListItem::options<LocaleChoice>(
            std::move(store), localeChoices(), std::move(text),
            std::make_shared<toolkit::Text>(
                QString::fromStdString(l10n::AppLocalizations::of(context).language())),
            current, std::make_shared<lumiq::GlyphIcon>(::tools::languageGlyph()));
    }
};

} // namespace

std::unique_ptr<toolkit::State> LocaleItem::createState() const
{
    return std::make_unique<LocaleItemState>();
}

} // namespace views::tools
