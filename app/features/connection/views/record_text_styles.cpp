/*
 * Resolves the text styles that record items share and builds the arrow that goes between route
 * steps. The arrow starts from the tertiary style, so a change to that style reaches it too, and
 * it replaces only the font family.
 */
#include "app/features/connection/views/record_text_styles.h"

#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/text_components.h"

namespace features::connection {

RecordTextStyles RecordTextStyles::of(toolkit::BuildContext& context)
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    // The values are positional: primary, secondary, tertiary, as the struct declares them, so
    // reordering its fields would swap the styles.
    RecordTextStyles styles{
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context, true),
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context),
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context)};
    styles.primary.color = toolkit::Color(scheme.onSurface);
    styles.secondary.color = toolkit::Color(scheme.onSurface);
    styles.tertiary.color = toolkit::Color(scheme.onSurfaceVariant);
    return styles;
}

toolkit::ComponentPtr RecordArrow::build(toolkit::BuildContext& context) const
{
    toolkit::TextStyle style = RecordTextStyles::of(context).tertiary;
    style.fontFamily = QStringLiteral("JetBrainsMono");
    return std::make_shared<toolkit::Text>(QStringLiteral("→"), style);
}

} // namespace features::connection
