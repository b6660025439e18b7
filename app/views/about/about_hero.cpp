/*
 * Stacks the head of the about page in one centred column: icon, name, pills, description and
 * update button. It holds no state: the options carry the version, the checking flag and the two
 * callbacks, and a change shows when the owner builds it again with new options. Colours and text
 * styles are looked up from the context on each build, so they follow the theme.
 */
#include "app/views/about/about_hero.h"

#include "app/l10n/app_localizations.h"
#include "app/views/about/about_glyphs.h"
#include "app/views/about/about_links.h"
#include "app/views/about/developer_mode_detector.h"
#include "app/widgets/icons/app_images.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/tonal/tonal_button.h"

#include "toolkit/painting/stadium_border.h"
#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/image.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/wrap.h"

namespace views::about {
namespace {

using toolkit::ComponentPtr;

// The picture's inset is added on both sides, so the plate behind it measures 68 + 2 * 14 = 96
// across. Changing the side or the inset resizes the plate, while its corner radius stays at 28
// unless changed as well.
constexpr double kAboutIconSide = 68;
constexpr double kAboutIconInset = 14;
constexpr double kAboutIconRadius = 28;
constexpr double kAboutDescriptionWidth = 420;

// A small capsule label.
ComponentPtr aboutPill(toolkit::BuildContext& context, const QString& text,
                       toolkit::Color background, toolkit::Color foreground)
{
    // The style's colour is replaced by the caller's, because the two kinds of pill stand on
    // different backgrounds and each needs a foreground to match.
    toolkit::TextStyle style =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption1, context, true);
    style.color = foreground;
    return std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{background, {}, std::make_shared<toolkit::StadiumBorder>(), {}},
        std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(12, 4),
                                           std::make_shared<toolkit::Text>(text, style)));
}

// Fixes the height alone and leaves the width open, so a gap doesn't affect how wide the column
// becomes.
ComponentPtr aboutGap(double height)
{
    return toolkit::ConstrainedBox::sized(std::nullopt, height);
}

} // namespace

ComponentPtr AboutHero::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    // The raised level is taken relative to the surface the page lies on, and the same colour
    // serves the icon's plate and the licence pill, so the two match.
    const lumiq::SurfaceLevel raised = lumiq::raisedSurfaceLevelOf(context);
    const toolkit::Color raisedColor(lumiq::colorIn(raised, scheme));

    // The detector wraps the whole plate, not just the picture, so the inset around the picture
    // belongs to its area too.
    ComponentPtr icon = std::make_shared<DeveloperModeDetector>(
        std::make_shared<toolkit::DecoratedBox>(
            toolkit::ShapeDecoration{
                raisedColor, {}, lumiq::superellipseShape(kAboutIconRadius), {}},
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::all(kAboutIconInset),
                std::make_shared<toolkit::Image>(
                    widgets::appImageAsset(widgets::AppImage::AppIcon),
                    toolkit::ImageLook{.width = kAboutIconSide, .height = kAboutIconSide}))),
        m_options.onDeveloperMode);

    toolkit::TextStyle nameStyle =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Title2, context, true);
    nameStyle.color = toolkit::Color(scheme.onSurface);

    std::vector<ComponentPtr> pills;
    // The version arrives as a bare number and gets its "v" here: 1.2.0 is shown as v1.2.0. The
    // primary colours set this pill apart from the licence beside it.
    if (m_options.version)
        pills.push_back(aboutPill(context, QStringLiteral("v") + *m_options.version,
                                  toolkit::Color(scheme.primary),
                                  toolkit::Color(scheme.onPrimary)));
    // The licence pill doesn't depend on the options, so the row below has at least one pill to
    // show.
    pills.push_back(
        aboutPill(context, licenseName(), raisedColor, toolkit::Color(scheme.onSurfaceVariant)));
    // A wrap rather than a row: when the pills don't fit side by side the next one moves to a new
    // line, with the same gap of 8 between lines as between pills.
    toolkit::WrapOptions pillRow;
    pillRow.alignment = toolkit::WrapAlignment::Center;
    pillRow.spacing = 8;
    pillRow.runSpacing = 8;

    toolkit::TextStyle descriptionStyle =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
    descriptionStyle.height = 1.5;
    descriptionStyle.color = toolkit::Color(scheme.onSurfaceVariant);
    toolkit::TextOptions centred;
    centred.align = toolkit::TextAlign::Center;

    // An empty callback is what turns the button off. It stays empty during a check, so a press
    // can't start a second one from here.
    std::function<void()> check;
    if (!m_options.checking)
        check = m_options.onCheckUpdate;

    // Min lets the column take only the height of its children, as it is one item of a scrolling
    // list.
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    // There is no bottom inset; the space before what follows is left to the page that holds this.
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{24, 16, 24, 0},
        toolkit::Flex::column(
            {std::move(icon), aboutGap(20),
             std::make_shared<toolkit::Text>(QStringLiteral("Ombrel"), nameStyle), aboutGap(10),
             std::make_shared<toolkit::Wrap>(pillRow, std::move(pills)), aboutGap(16),
             std::make_shared<toolkit::ConstrainedBox>(
                 toolkit::BoxConstraints{0.0, kAboutDescriptionWidth, 0.0, toolkit::kInfinity},
                 std::make_shared<toolkit::Text>(QString::fromStdString(words.desc()),
                                                 descriptionStyle, centred)),
             aboutGap(20),
             std::make_shared<lumiq::TonalButton>(lumiq::TonalButtonSize::Bar, refreshGlyph(),
                                                  QString::fromStdString(words.checkUpdate()),
                                                  std::move(check))},
            column));
}

} // namespace views::about
