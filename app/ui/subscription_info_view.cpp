/*
 * Turns a subscription's raw byte counts and expiry into a usage line with a progress bar below
 * it. The free functions do the arithmetic and wording and are shared with the detailed view,
 * while the component adds styles and layout. Whether the expiry appears is decided during layout,
 * because only then is the available width known.
 */
#include "app/ui/subscription_info_view.h"

#include "app/l10n/app_localizations.h"
#include "app/models/common/traffic_show.h"
#include "app/ui/date_text.h"

#include "lumiq_ui/indicators/linear_progress.h"
#include "lumiq_ui/kit/measure_text_width.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace ui {
namespace {

// Keeps a text to one line and ends it with an ellipsis when cut, so a row's height doesn't depend
// on the length of its figures.
toolkit::TextOptions subscriptionLineOptions()
{
    toolkit::TextOptions options;
    options.maxLines = 1;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    return options;
}

toolkit::ComponentPtr subscriptionLine(const QString& text, const toolkit::TextStyle& style)
{
    return std::make_shared<toolkit::Text>(text, style, subscriptionLineOptions());
}

} // namespace

double subscriptionProgress(const models::SubscriptionInfo& info)
{
    // Returning early keeps a zero quota out of the division and a negative one from giving a
    // negative share.
    if (info.total <= 0)
        return 0;
    // With 1 uploaded, 2 downloaded and a total of 4 this gives 0.75; with 6 used of 4 the
    // quotient 1.5 is cut to 1.0.
    return std::clamp(usedBytes(info) / double(info.total), 0.0, 1.0);
}

QString subscriptionExpiryText(toolkit::BuildContext& context, const models::SubscriptionInfo& info)
{
    // Only exactly zero means no expiry; other values are read as seconds, not milliseconds, since
    // the epoch.
    if (info.expire == 0)
        return QString::fromStdString(l10n::AppLocalizations::of(context).infiniteTime());
    return dateText(QDateTime::fromSecsSinceEpoch(info.expire));
}

QString trafficText(double bytes)
{
    return QString::fromStdString(models::TrafficShow::fromBytes(bytes).text());
}

double usedBytes(const models::SubscriptionInfo& info)
{
    // In floating point: figures near the 64-bit limit must not overflow the sum.
    return double(info.upload) + double(info.download);
}

toolkit::ComponentPtr SubscriptionInfoView::build(toolkit::BuildContext& context) const
{
    // A negative quota is as meaningless as none.
    if (m_info.total <= 0)
        return toolkit::ConstrainedBox::sized(0, 0);
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const QString usage =
        trafficText(usedBytes(m_info)) + QStringLiteral(" / ") + trafficText(double(m_info.total));
    toolkit::TextStyle usageStyle =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context, true);
    usageStyle.color = toolkit::Color(scheme.onSurfaceVariant);
    const QString expiry = subscriptionExpiryText(context, m_info);
    toolkit::TextStyle expiryStyle =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
    // The theme's footnote style may carry no colour, so onSurface stands in before the alpha is
    // scaled; there must be a colour to fade.
    const toolkit::Color footnoteColor =
        expiryStyle.color.value_or(toolkit::Color(scheme.onSurface));
    expiryStyle.color = footnoteColor.scaleAlpha(0.8);

    // The builder runs after this method has returned, so it captures its texts and styles by
    // value; references to these locals would dangle.
    auto firstLine = std::make_shared<toolkit::LayoutBuilder>(
        [usage, usageStyle, expiry, expiryStyle](toolkit::BuildContext& inner,
                                                 const toolkit::BoxConstraints& constraints) {
            std::vector<toolkit::ComponentPtr> parts{
                toolkit::Flexible::expanded(subscriptionLine(usage, usageStyle))};
            // Both texts are measured in the styles they are drawn with. Widths of 150 and 80 need
            // 150 + 12 + 80 = 242: at 242 the expiry is shown, at 240 it is dropped whole and the
            // usage has the line to itself.
            const double needed = lumiq::measureTextWidth(inner, usage, usageStyle) + kExpiryGap +
                                  lumiq::measureTextWidth(inner, expiry, expiryStyle);
            if (needed <= constraints.maxWidth) {
                parts.push_back(toolkit::ConstrainedBox::sized(kExpiryGap, std::nullopt));
                parts.push_back(subscriptionLine(expiry, expiryStyle));
            }
            return toolkit::Flex::row(std::move(parts));
        });
    // Stretch makes the bar and the line above it span the row's full width.
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    column.spacing = kBarGap;
    return toolkit::Flex::column(
        {std::move(firstLine),
         std::make_shared<lumiq::LinearProgressIndicator>(lumiq::LinearProgressOptions{
             .value = subscriptionProgress(m_info),
             .trackColor = toolkit::Color(scheme.primary).withAlpha(0.15),
             .minHeight = kBarHeight})},
        column);
}

} // namespace ui
