/*
 * Lays out the theme colour section and connects its taps to a ThemeColorSection, which does the
 * writing. Build watches the selector state and the dynamic colours, then makes one swatch per
 * entry, the add button, the style row and, when needed, a reset button. Selecting a colour or
 * style goes directly to the section; adding and editing open the colour sheet with a callback
 * from it; deleting and resetting run as spawned tasks that ask first. The section lives from
 * initState to dispose, and its end turns late answers into no-ops.
 */
#include "app/views/theme/theme_color_view.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/theme_state.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/ui/screen_state.h"
#include "app/views/theme/color_swatches.h"
#include "app/views/theme/custom_color_sheet_view.h"
#include "app/views/theme/reset_button.h"
#include "app/views/theme/theme_color_section.h"
#include "app/views/theme/theme_colors.h"
#include "app/views/theme/theme_glyphs.h"
#include "app/views/theme/theme_section.h"

#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/text_components.h"

#include <optional>

namespace views::theme {
namespace {

using toolkit::ComponentPtr;

QString colorStyleText(const l10n::AppLocalizations& words, models::ColorStyle style)
{
    // No default label, so a compiler that checks enum switches can point out a style added later;
    // the return below covers values outside the enumerators.
    switch (style) {
    case models::ColorStyle::Vivid:
        return QString::fromStdString(words.vividStyle());
    case models::ColorStyle::Tinted:
        return QString::fromStdString(words.tintedStyle());
    case models::ColorStyle::Soft:
        return QString::fromStdString(words.softStyle());
    case models::ColorStyle::Monochrome:
        return QString::fromStdString(words.monochromeScheme());
    }
    return {};
}

// Parameters by value: the coroutine keeps its own copies across the wait.
QCoro::Task<bool> askDestructive(presentation::Dialogs& dialogs, std::string message,
                                 std::string confirmText)
{
    presentation::Confirmation confirmation;
    confirmation.message = std::move(message);
    confirmation.confirmText = std::move(confirmText);
    confirmation.destructive = true;
    QCoro::Task<std::optional<bool>> asked = dialogs.confirm(std::move(confirmation));
    const std::optional<bool> answer = co_await asked;
    // No answer at all becomes false, just as a declined one does.
    co_return answer.value_or(false);
}

class ThemeColorViewState final : public ui::ScreenState<ThemeColorView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const providers::ThemeColorsSelectorState state =
            watch(providers::themeColorsSelectorStateProvider);
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        // Follows the brightness of the scheme in use here, so a dark scheme gets the dark seed,
        // or the accent colour when there is none.
        const lumiq::Argb systemColor =
            systemColorFor(watch(providers::dynamicColorProvider),
                           scheme.isDark() ? models::Brightness::Dark : models::Brightness::Light);

        std::vector<ComponentPtr> targets;
        // The leading nullopt is the follow-system entry; two stored colours therefore give three
        // swatches, in stored order after it.
        std::vector<std::optional<models::ArgbColor>> entries{std::nullopt};
        entries.insert(entries.end(), state.primaryColors.begin(), state.primaryColors.end());
        for (const std::optional<models::ArgbColor>& entry : entries) {
            ColorSwatchFacts facts;
            facts.color = entry;
            facts.displayColor = systemColor;
            // Compares optionals: with no colour selected, both sides are empty for the first
            // entry and that one is marked.
            facts.selected = entry == state.primaryColor;
            facts.label = QString::fromStdString(swatchLabel(entry, words));
            // Captures the entry by value, because the list it is read from ends with this build.
            facts.onTap = [this, entry] { m_section->select(entry); };
            // The follow-system entry gets no menu, as it is not a stored colour that could be
            // edited or deleted.
            if (entry) {
                const models::ArgbColor color = *entry;
                facts.menuItems = {
                    std::make_shared<const lumiq::PopupMenuItem>(
                        lumiq::PopupMenuItem{.label = QString::fromStdString(words.edit()),
                                             .onTap = [this, color] { edit(color); }}),
                    std::make_shared<const lumiq::PopupMenuItem>(
                        lumiq::PopupMenuItem{.label = QString::fromStdString(words.delete_()),
                                             .onTap = [this, color] { remove(color); },
                                             .destructive = true})};
            }
            // Keyed by colour value, with -1 for the follow-system entry, so a swatch's identity
            // does not depend on its position in the list.
            targets.push_back(std::make_shared<ColorSwatch>(
                std::move(facts),
                toolkit::Key::value(entry ? static_cast<long long>(*entry) : -1)));
        }
        targets.push_back(std::make_shared<AddColorButton>([this] { add(); }));

        ComponentPtr card = std::make_shared<lumiq::Card>(
            lumiq::CardOptions{
                .readOnly = true, .padding = toolkit::EdgeInsets::all(10), .radius = 24},
            swatchGrid(std::move(targets)));

        using Style = models::ColorStyle;
        ComponentPtr styleRow = ui::buildListSection({ui::ListItem::options<Style>(
            [this](const Style& style) { m_section->chooseStyle(style); },
            {Style::Vivid, Style::Tinted, Style::Soft, Style::Monochrome},
            [&words](const Style& style) { return colorStyleText(words, style); },
            std::make_shared<toolkit::Text>(QString::fromStdString(words.colorStyle())),
            state.colorStyle)});

        std::vector<ComponentPtr> actions;
        if (!state.isDefault)
            actions.push_back(std::make_shared<ResetButton>([this] { reset(); }));

        return themeSection(
            lumiq::Info{QString::fromStdString(words.themeColor()), themeColorGlyph()},
            {std::move(card), std::move(styleRow)}, std::move(actions));
    }

protected:
    void initState() override { m_section.emplace(component().container()); }
    // Whatever answers late finds the section gone and writes nothing.
    void dispose() override { m_section.reset(); }

private:
    [[nodiscard]] AskConfirmation asking(std::string message, std::string confirmText) const
    {
        presentation::Dialogs& dialogs = providers::dialogsOf(component().container());
        // The dialogs object is held by reference and has to outlive a pending question. The texts
        // are owned by the function and copied into the coroutine at each call.
        return [&dialogs, message = std::move(message), confirmText = std::move(confirmText)] {
            return askDestructive(dialogs, message, confirmText);
        };
    }

    void add()
    {
        // The sheet gets its starting colour now, while the callback writes later and checks for
        // itself that the section still exists.
        showCustomColorSheet(context(), component().container(),
                             static_cast<lumiq::Argb>(m_section->colorToAddFrom()),
                             m_section->addOnConfirm());
    }
    void edit(models::ArgbColor color)
    {
        // The tapped colour is both the sheet's start and the entry to replace, whatever is
        // selected.
        showCustomColorSheet(context(), component().container(), static_cast<lumiq::Argb>(color),
                             m_section->editOnConfirm(color));
    }
    void remove(models::ArgbColor color)
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        // The menu callback cannot await, so the task is spawned; its texts are resolved before
        // that, while the context is at hand.
        reactive::spawn(
            m_section->remove(color, asking(words.deleteTip(words.color()), words.delete_())),
            "delete theme colour");
    }
    void reset()
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        reactive::spawn(m_section->reset(asking(words.resetTip(), words.reset())),
                        "reset theme colours");
    }

    std::optional<ThemeColorSection> m_section;
};

} // namespace

std::unique_ptr<toolkit::State> ThemeColorView::createState() const
{
    return std::make_unique<ThemeColorViewState>();
}

} // namespace views::theme
