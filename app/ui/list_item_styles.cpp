#include "app/ui/list_item_styles.h"

#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

namespace ui {

toolkit::TextStyle listItemTitleStyle(toolkit::BuildContext& context)
{
    toolkit::TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Body, context);
    style.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurface);
    return style;
}

toolkit::TextStyle secondaryFootnoteStyle(toolkit::BuildContext& context)
{
    toolkit::TextStyle style =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context, false);
    style.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
    return style;
}

} // namespace ui
