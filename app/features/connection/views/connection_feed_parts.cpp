/*
 * Ties the column rules to a build context, which supplies the titles, the text measure and the
 * insets around the table.
 */
#include "app/features/connection/views/connection_feed_parts.h"

#include "app/l10n/app_localizations.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/measure_text_width.h"
#include "lumiq_ui/theme/typography.h"

namespace features::connection {

widgets::RecordTableLayout<models::TrackerInfo>::Columns feedColumns(toolkit::BuildContext& context,
                                                                     Feed feed)
{
    const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
    const toolkit::TextStyle style =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption1, context, true);
    // The style is resolved once and held by value, but the context is held by reference, so the
    // returned function must not outlive it.
    TextMeasure measure = [&context, style](std::string_view text) {
        // The length is passed along because a string view need not end in a null character.
        return lumiq::measureTextWidth(
            context, QString::fromUtf8(text.data(), qsizetype(text.size())), style);
    };
    return [&messages, feed, measure = std::move(measure)](double width) {
        return trackerInfoColumns(messages, feed, width, measure);
    };
}

toolkit::EdgeInsets feedPadding(toolkit::BuildContext& context)
{
    return {0, lumiq::headerExtentOf(context), 0, lumiq::bottomClearanceOf(context) + 16};
}

} // namespace features::connection
