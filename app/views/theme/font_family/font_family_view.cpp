/*
 * Reads the installed font families in the background and then offers them, after the default
 * font, as a single choice list. Until the reading ends, m_families is null and build() shows an
 * illustration; load() fills it through setState(), which brings up the list. The choice itself is
 * not stored here: onSelect writes it to the theme setting, and the watch on that setting rebuilds
 * the page with the new mark.
 */
#include "app/views/theme/font_family/font_family_view.h"

#include "app/features/form/selection_sheet.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/settings_holders.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/widgets/fonts/font_preview_label.h"

#include "lumiq_ui/indicators/null_status.h"
#include "reactive/container.h"
#include "reactive/spawn.h"

#include <memory>
#include <vector>

namespace views::theme {
namespace {

using toolkit::ComponentPtr;

class FontFamilyViewState final : public ui::ScreenState<FontFamilyView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const QString title = QString::fromStdString(words.fontFamily());
        // The select narrows the watch to the family, so other theme changes do not rebuild the
        // list.
        const std::optional<std::string> current = watch(providers::themeSettingProvider.select(
            [](const models::ThemeProps& theme) { return theme.fontFamily; }));
        // Null means still reading. An empty list is a finished reading without families and goes
        // on to the selection below.
        if (!m_families)
            return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
                .body = std::make_shared<lumiq::NullStatus>(
                    ui::nullStatusIllustration(ui::NullStatusIllustration::Fonts),
                    lumiq::NullStatusOptions{.illustrationSeed =
                                                 component().sources().illustrationSeed}),
                .title = title});

        // The first section has no header and one entry, the choice without a family, so the
        // default stays available whatever the reader returns.
        std::vector<features::form::SelectionSection<FontChoice>> sections{
            {std::nullopt, {FontChoice{}}}};
        // Skipped for an empty list, which would otherwise show a header with no rows.
        if (!m_families->empty())
            sections.emplace_back(QString::fromStdString(words.installedFonts()), *m_families);
        reactive::Container& container = component().container();
        widgets::FontPreviewQueue* queue = component().sources().queue;
        return std::make_shared<features::form::SelectionSheet<FontChoice, FontChoiceHash>>(
            features::form::SelectionSheetOptions<FontChoice>{
                .title = title,
                .sections = std::move(sections),
                .labelOf =
                    [defaultText = QString::fromStdString(words.defaultText())](
                        const FontChoice& choice) { return choice.family.value_or(defaultText); },
                .titleViewOf = [queue](const FontChoice& choice,
                                       ComponentPtr label) -> ComponentPtr {
                    // The default entry names no family to preview, so its label stays as it is.
                    if (!choice.family)
                        return label;
                    return std::make_shared<widgets::FontPreviewLabel>(*choice.family,
                                                                       std::move(label), queue);
                },
                .currentValueOf = [current]() -> std::optional<FontChoice> {
                    // An unset family has to become an empty FontChoice, not nullopt, to equal the
                    // default entry. A stored "Roboto" equals the entry of that name, and none if
                    // it is not installed.
                    if (!current)
                        return FontChoice{};
                    return FontChoice{QString::fromStdString(*current)};
                },
                .onSelect =
                    [&container](const FontChoice& choice) {
                        // Replaces the family alone and returns the other properties as they came;
                        // the default entry stores nullopt rather than its translated label.
                        container.notifier(providers::themeSettingProvider)
                            ->update([&choice](models::ThemeProps props) {
                                props.fontFamily = choice.family
                                                       ? std::optional(choice.family->toStdString())
                                                       : std::nullopt;
                                return props;
                            });
                    }});
    }

protected:
    void initState() override
    {
        fonts::SystemFontFamiliesReader reader = component().sources().reader;
        if (!reader)
            reader = fonts::systemFontFamilies;
        reactive::spawn(load(std::move(reader)), "font family page");
    }

private:
    // A failing reader is logged and gives no families: the page offers "Default" alone.
    QCoro::Task<void> load(fonts::SystemFontFamiliesReader reader)
    {
        // Taken before the wait, because the page can be closed and this state destroyed while the
        // reading is under way.
        const auto alive = this->alive();
        QCoro::Task<fonts::FontFamilies> reading = fonts::loadSystemFontFamilies(std::move(reader));
        const fonts::FontFamilies names = co_await reading;
        // The order matters: isMounted() touches this object and may be asked only once the token
        // says it still exists.
        if (!alive.isAlive() || !isMounted())
            co_return;
        std::vector<FontChoice> families;
        families.reserve(names.size());
        for (const std::string& name : names)
            families.push_back(FontChoice{QString::fromStdString(name)});
        // The function moves from a local captured by reference, so it relies on setState()
        // running it before returning.
        setState([this, &families] { m_families = std::move(families); });
    }

    std::optional<std::vector<FontChoice>> m_families;
};

} // namespace

std::unique_ptr<toolkit::State> FontFamilyView::createState() const
{
    return std::make_unique<FontFamilyViewState>();
}

} // namespace views::theme
