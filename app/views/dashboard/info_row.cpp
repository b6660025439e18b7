/*
 * Builds a list item with the label as its title and the value as its trailing part, wrapped in a
 * default text style for values that bring no style of their own.
 */
#include "app/views/dashboard/info_row.h"

#include "app/ui/list_item.h"

#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/text_components.h"

namespace views::dashboard {

toolkit::ComponentPtr InfoRow::build(toolkit::BuildContext& context) const
{
    toolkit::TextStyle valueStyle =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
    // Set after the style is resolved, which leaves the other subheadline attributes as they are.
    valueStyle.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
    return std::make_shared<ui::ListItem>(
        std::make_shared<toolkit::Text>(m_label),
        ui::ListItemOptions{.trailing = std::make_shared<toolkit::DefaultTextStyle>(
                                toolkit::DefaultTextStyle::Data::withStyle(valueStyle), m_value),
                            .padding = toolkit::EdgeInsets::symmetric(16, 0)});
}

} // namespace views::dashboard
