/*
 * Draws an expiry date as a tinted pill under a tooltip, and works out the pill's width without
 * building it. build and expireChipWidth share the date text, the text style and the horizontal
 * padding, so a layout can be decided on the width that will be drawn; a change to one of them has
 * to reach the other.
 */
#include "app/ui/expire_chip.h"

#include "app/l10n/app_localizations.h"
#include "app/ui/date_text.h"
#include "app/ui/wall_clock_scope.h"

#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/kit/measure_text_width.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/painting/stadium_border.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

namespace ui {
namespace {

toolkit::TextOptions expireChipLine()
{
    toolkit::TextOptions options;
    options.maxLines = 1;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    return options;
}

const toolkit::TextStyle& expireChipTextStyle(toolkit::BuildContext& context)
{
    return lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption1, context, true);
}

} // namespace

toolkit::ComponentPtr ExpireChip::build(toolkit::BuildContext& context) const
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    // Compares instants, so time zones play no part, and the exact moment of expiry does not yet
    // count as passed. The chip shows only the day, so it can take the error colour while that day
    // is still today.
    const bool passed = m_expiry.toMSecsSinceEpoch() < WallClockScope::nowMsOf(context);
    const toolkit::Color color(passed ? scheme.error : scheme.primary);
    // Copied because the helper returns a const reference and the colour belongs to this chip
    // alone.
    toolkit::TextStyle style = expireChipTextStyle(context);
    style.color = color;
    auto date =
        std::make_shared<toolkit::Text>(dateText(m_expiry), std::move(style), expireChipLine());
    auto pill = std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{
            color.withAlpha(0.15), {}, std::make_shared<toolkit::StadiumBorder>(), {}},
        std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::symmetric(kHorizontalPadding, kVerticalPadding), std::move(date)));
    return std::make_shared<lumiq::Tooltip>(
        QString::fromStdString(l10n::AppLocalizations::of(context).expireTime()), std::move(pill));
}

double expireChipWidth(toolkit::BuildContext& context, const QDateTime& expiry)
{
    // Measured without the chip's colour, which does not change the width.
    return lumiq::measureTextWidth(context, dateText(expiry), expireChipTextStyle(context)) +
           2 * ExpireChip::kHorizontalPadding;
}

} // namespace ui
