/*
 * Builds the card that shows the current font and opens the page for choosing another. The look is
 * made in one place, cardWith(), and the two layouts differ only in the tap handler they pass to
 * it: on mobile an OpenContainer's own open function, elsewhere one that shows a sheet. The
 * section around it watches the font setting and passes the family in, so a choice made on the
 * page comes back to the card as a new component.
 */
#include "app/views/theme/font_family_card.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/settings_holders.h"
#include "app/ui/watch.h"
#include "app/views/theme/font_family/font_family_view.h"
#include "app/views/theme/theme_glyphs.h"
#include "app/views/theme/theme_section.h"

#include "lumiq_ui/container/open_container.h"
#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/spawn.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::theme {
namespace {

using toolkit::ComponentPtr;

// Used for the card and for the shape of the OpenContainer, so the transition starts from the same
// corners as the card has.
constexpr double kFontCardRadius = 20;

// An empty `family` stands for the default font: the text styles stay as resolved and the
// translated default label takes the place of the name.
ComponentPtr cardWith(toolkit::BuildContext& context, const std::optional<std::string>& family,
                      std::function<void()> onTap)
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    const std::optional<QString> chosen =
        family ? std::optional(QString::fromStdString(*family)) : std::nullopt;
    toolkit::TextStyle sampleStyle =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Headline, context);
    toolkit::TextStyle nameStyle = lumiq::resolveTextStyle(lumiq::AppTextStyle::Body, context);
    // Both styles are overridden together, so the sample and the name are always in the same font.
    // Without a choice the theme's own family stays in place.
    if (chosen) {
        sampleStyle.fontFamily = chosen;
        nameStyle.fontFamily = chosen;
    }
    // Family names can be long; they wrap once and then end in an ellipsis rather than making the
    // card ever taller.
    toolkit::TextOptions twoLines;
    twoLines.maxLines = 2;
    twoLines.overflow = toolkit::TextOverflow::Ellipsis;
    toolkit::FlexOptions row;
    row.spacing = 16;
    return std::make_shared<lumiq::Card>(
        lumiq::CardOptions{.onTap = std::move(onTap),
                           .padding = toolkit::EdgeInsets::all(16),
                           .radius = kFontCardRadius},
        toolkit::Flex::row({std::make_shared<toolkit::Text>("Aa", sampleStyle),
                            std::make_shared<toolkit::Flexible>(
                                std::make_shared<toolkit::Text>(
                                    chosen.value_or(QString::fromStdString(words.defaultText())),
                                    nameStyle, twoLines),
                                1, toolkit::FlexFit::Tight),
                            std::make_shared<lumiq::GlyphIcon>(lumiq::chevronForwardGlyph())},
                           row));
}

} // namespace

ComponentPtr FontFamilyCard::build(toolkit::BuildContext& context) const
{
    // A local reference lets the callbacks below capture the container without capturing this
    // component, which a rebuild may replace before they run. The container itself must outlive
    // them.
    reactive::Container& container = m_container;
    // Decides how the page opens, and with it who supplies the tap handler.
    if (lumiq::ViewScope::readIsMobile(context))
        return std::make_shared<lumiq::OpenContainer>(lumiq::OpenContainerOptions{
            .shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(
                toolkit::BorderRadius::circular(kFontCardRadius)),
            .onClosed = {},
            .closedBuilder =
                [family = m_family](toolkit::BuildContext& closed, std::function<void()> open) {
                    // Uses the context handed to the builder, which lies inside the container, and
                    // a copy of the family, so nothing here depends on the outer build() call.
                    return cardWith(closed, family, std::move(open));
                },
            .openBuilder = [&container](toolkit::BuildContext&,
                                        std::function<void(toolkit::RouteResult)>) -> ComponentPtr {
                // The function for closing with a result is left unnamed because the page reports
                // nothing on closing; it writes each choice straight to the setting.
                return std::make_shared<FontFamilyView>(container);
            },
            .transition = lumiq::OpenContainerTransition::ContainerTransform});
    // Runs at the tap, long after build() has returned, and still uses `context`, which therefore
    // has to be valid as long as the card can be tapped.
    return cardWith(context, m_family, [&context, &container] {
        reactive::spawn(lumiq::showSheet(
                            [&container](toolkit::BuildContext&) -> ComponentPtr {
                                return std::make_shared<FontFamilyView>(container);
                            },
                            context),
                        "font family page");
    });
}

ComponentPtr fontFamilySection(reactive::Container& container)
{
    return std::make_shared<ui::Watch<std::optional<std::string>>>(
        container, providers::themeSettingProvider.select([](const models::ThemeProps& theme) {
            return theme.fontFamily;
        }),
        [&container](toolkit::BuildContext& context,
                     const std::optional<std::string>& family) -> ComponentPtr {
            const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
            // The family arrives already selected from the setting, so the card needs no watch of
            // its own.
            return themeSection(
                lumiq::Info{QString::fromStdString(words.fontFamily()), fontFamilyGlyph()},
                {std::make_shared<FontFamilyCard>(container, family)});
        });
}

} // namespace views::theme
