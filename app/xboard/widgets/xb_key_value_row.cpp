#include "app/xboard/widgets/xb_key_value_row.h"

#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

// The digits of the value are tabular in the panel's default family already; the text style
// has no font features to ask for them elsewhere.
toolkit::ComponentPtr XbKeyValueRow::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const bool emphasized = m_weight == XbKeyValueWeight::Emphasized;
    const toolkit::TextStyle label =
        emphasized ? xbTextStyle(15, 700, tokens.text) : xbTextStyle(14, 400, tokens.textMuted);
    const toolkit::Color valueColor = m_valueColor.value_or(
        emphasized ? toolkit::Color(lumiq::colorSchemeOf(context).primary) : tokens.text);
    toolkit::TextOptions valueText;
    valueText.align = toolkit::TextAlign::End;
    valueText.maxLines = 1;
    valueText.overflow = toolkit::TextOverflow::Ellipsis;
    valueText.softWrap = false;
    // Both give way when the row is short of room; otherwise the value sits at the end.
    toolkit::FlexOptions row;
    row.mainAxisAlignment = toolkit::MainAxisAlignment::SpaceBetween;
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{0, 5, 0, 5},
        toolkit::Flex::row(
            {std::make_shared<toolkit::Flexible>(std::make_shared<toolkit::Text>(m_label, label)),
             toolkit::ConstrainedBox::sized(8, std::nullopt),
             std::make_shared<toolkit::Flexible>(std::make_shared<toolkit::Text>(
                 m_value, xbTextStyle(emphasized ? 21 : 14, emphasized ? 700 : 600, valueColor),
                 valueText))},
            row));
}

} // namespace xbpanel
