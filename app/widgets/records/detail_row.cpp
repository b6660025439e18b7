#include "app/widgets/records/detail_row.h"

#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace widgets {

toolkit::ComponentPtr DetailRow::build(toolkit::BuildContext& context) const
{
    toolkit::ComponentPtr title = std::make_shared<toolkit::Text>(m_label);
    if (m_options.value) {
        toolkit::TextStyle style =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
        style.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
        toolkit::DefaultTextStyle::Data text = toolkit::DefaultTextStyle::Data::withStyle(style);
        text.align = toolkit::TextAlign::End;
        toolkit::FlexOptions row;
        row.spacing = 20;
        title = toolkit::Flex::row(
            {std::move(title),
             toolkit::Flexible::expanded(std::make_shared<toolkit::Align>(
                 std::make_shared<toolkit::DefaultTextStyle>(text, m_options.value),
                 toolkit::Alignment::centerRight))},
            row);
    }
    lumiq::DecorationListItemOptions options;
    if (m_options.copyText && m_options.dialogs) {
        options.onTap = [text = *m_options.copyText, dialogs = m_options.dialogs,
                         write = m_options.write] {
            presentation::copyTextWithNotice(text, *dialogs, write);
        };
    }
    return std::make_shared<lumiq::DecorationListItem>(std::move(title), std::move(options));
}

} // namespace widgets
