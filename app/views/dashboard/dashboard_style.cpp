/*
 * Derives the look the dashboard's cards share from the kit's theme: colours from the scheme, text
 * styles from the kit's named ones, and shadows from design values turned into the toolkit's
 * terms. It also formats counts and measures whether switch row titles fit, using the same title
 * style the rows take, so measured and drawn widths agree. The palette and text styles are
 * resolved anew on each call, while the shadow lists are built once and shared.
 */
#include "app/views/dashboard/dashboard_style.h"

#include "app/common/compact_number.h"
#include "app/views/dashboard/dashboard_switch.h"

#include "lumiq_ui/hct/color_scheme.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

namespace views::dashboard {
namespace {

toolkit::Color styleColor(lumiq::Argb argb)
{
    return toolkit::Color(argb);
}

constexpr std::int64_t kLargestGroupedCount = 99'999;

} // namespace

DashboardColors DashboardColors::from(const lumiq::ColorScheme& scheme)
{
    // Needed twice, as a colour of its own and as the backdrop of mutedAccent. Blending here gives
    // a plain colour: a primary channel of 200 over a card channel of 100 becomes 145.
    const toolkit::Color card = styleColor(lumiq::colorIn(lumiq::SurfaceLevel::Card, scheme));
    return {.page = styleColor(lumiq::colorIn(lumiq::SurfaceLevel::Page, scheme)),
            .card = card,
            .block = styleColor(lumiq::colorIn(lumiq::SurfaceLevel::Block, scheme)),
            .inset = styleColor(lumiq::colorIn(lumiq::SurfaceLevel::Inset, scheme)),
            .mutedAccent =
                toolkit::Color::alphaBlend(styleColor(scheme.primary).withAlpha(0.45), card),
            .successContainer = styleColor(scheme.successContainer()),
            .onSuccessContainer = styleColor(scheme.onSuccessContainer()),
            .warning = styleColor(scheme.warning()),
            .warningContainer = styleColor(scheme.warningContainer()),
            .onWarningContainer = styleColor(scheme.onWarningContainer())};
}

DashboardColors DashboardColors::of(toolkit::BuildContext& context)
{
    return from(lumiq::colorSchemeOf(context));
}

toolkit::BoxShadow DashboardShadows::shadow(int alpha, double offsetY, double blur, double spread)
{
    // The toolkit's sigma is radius × 0.57735 + 0.5, which is solved here for the radius at sigma
    // blur / 2: a blur of 32 gives 15.5 / 0.57735, about 26.8. At a blur of 1 or less the result
    // would be zero or negative, so the radius is 0.
    return {.color = toolkit::Color::fromArgb(alpha, 0, 0, 0),
            .offset = {0, offsetY},
            .blurRadius = blur > 1 ? (blur / 2 - 0.5) / 0.57735 : 0.0,
            .spreadRadius = spread};
}

const std::vector<toolkit::BoxShadow>& DashboardShadows::e1(bool dark)
{
    // Built on the first call and kept for the program's life, so callers may hold the returned
    // reference. The negative spread draws the widest shadow in under the card's edges.
    static const std::vector<toolkit::BoxShadow> light{shadow(13, 0.5, 1, 0), shadow(10, 2, 6, 0),
                                                       shadow(23, 12, 32, -6)};
    static const std::vector<toolkit::BoxShadow> night{shadow(128, 1, 2, 0),
                                                       shadow(140, 10, 28, -6)};
    return dark ? night : light;
}

const std::vector<toolkit::BoxShadow>& DashboardShadows::e2(bool dark)
{
    // Has as many layers as e1 for the same brightness, three light and two dark, so the lists
    // pair up layer by layer.
    static const std::vector<toolkit::BoxShadow> light{shadow(15, 1, 3, 0), shadow(20, 10, 24, 0),
                                                       shadow(56, 32, 64, -12)};
    static const std::vector<toolkit::BoxShadow> night{shadow(128, 2, 6, 0),
                                                       shadow(179, 32, 64, -12)};
    return dark ? night : light;
}

toolkit::TextStyle dashboardCaptionStyle(toolkit::BuildContext& context)
{
    toolkit::TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption1, context);
    style.color = styleColor(lumiq::colorSchemeOf(context).onSurfaceVariant);
    return style;
}

toolkit::TextStyle dashboardLabelStyle(toolkit::BuildContext& context)
{
    // The last argument asks for the emphasized variant, which the caption style does without.
    toolkit::TextStyle style =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context, true);
    style.color = styleColor(lumiq::colorSchemeOf(context).onSurfaceVariant);
    return style;
}

toolkit::TextStyle dashboardTitleStyle(toolkit::BuildContext& context)
{
    return lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context, true);
}

toolkit::TextStyle dashboardFigureStyle(toolkit::BuildContext& context, lumiq::AppTextStyle style,
                                        std::optional<toolkit::Color> color)
{
    toolkit::TextStyle figure = lumiq::resolveTextStyle(style, context, true);
    // Taken from the resolved size, so the tightening keeps its proportion: a 20 point figure gets
    // -0.4.
    figure.letterSpacing = -0.02 * figure.effectiveFontSize();
    if (color)
        figure.color = *color;
    return figure;
}

toolkit::TextOptions oneEllipsizedLine()
{
    toolkit::TextOptions options;
    options.maxLines = 1;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    return options;
}

std::string formatDashboardCount(std::int64_t count)
{
    // This check also guards the negation below: the lowest 64-bit value has no positive
    // counterpart, and it leaves here in compact form.
    if (count > kLargestGroupedCount || count < -kLargestGroupedCount)
        return common::formatCompactNumber(count);
    std::string digits = std::to_string(count < 0 ? -count : count);
    // Counts from the right in a signed type, so that the position can drop below zero and end the
    // loop. 12345 gets its comma at 2 and becomes 12,345; 999 starts at 0 and gets none, so there
    // is no leading comma.
    for (auto at = std::ptrdiff_t(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(std::size_t(at), ",");
    return count < 0 ? "-" + digits : digits;
}

bool dashboardLabelsFit(toolkit::BuildContext& context, const toolkit::EdgeInsets& padding,
                        const QStringList& labels, double badgeSize, double availableWidth)
{
    constexpr double kTitleGaps = 24;
    // With 300 available, 32 of padding and a badge of 28, the title is left 300 - 32 - 28 - 24 -
    // 52 = 164; a label exactly that wide still fits.
    const double room = availableWidth - padding.horizontal() - badgeSize - kTitleGaps -
                        dashboard::DashboardSwitch::kSlotWidth;
    lumiq::Measure& measure = lumiq::Measure::of(context);
    const toolkit::TextStyle title = dashboardTitleStyle(context);
    // One label that is too wide decides for the whole list; an empty list fits.
    for (const QString& label : labels) {
        if (measure.measureText({.text = label, .style = title, .maxLines = 1}).width() > room)
            return false;
    }
    return true;
}

} // namespace views::dashboard
