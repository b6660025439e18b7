#include "app/xboard/shell/sheets/xb_line_check_box.h"

#include "app/xboard/shell/sheets/xb_sheet_glyphs.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_surface.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

toolkit::Color XbLineCheckBox::colorFor(toolkit::BuildContext& context, bool lineOk)
{
    return lineOk ? kXbLineOkColor : toolkit::Color(lumiq::colorSchemeOf(context).error);
}

toolkit::ComponentPtr XbLineCheckBox::build(toolkit::BuildContext& context) const
{
    const toolkit::Color color = colorFor(context, m_lineOk);
    toolkit::ComponentPtr lead;
    if (m_checking)
        lead = toolkit::ConstrainedBox::sized(18, 18, std::make_shared<XbSpinner>(color, 18, 2));
    else
        lead =
            std::make_shared<lumiq::GlyphIcon>(m_lineOk ? xbCheckCircleGlyph() : xbInfoGlyph(),
                                               lumiq::GlyphIconOptions{.size = 18, .color = color});
    lumiq::LabelButtonOptions recheck;
    recheck.onPressed = m_onRecheck;
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    row.spacing = 8;
    return xbSurface(
        {.fill = color.withAlpha(0.1), .radius = 12}, toolkit::EdgeInsets{12, 6, 4, 6},
        toolkit::Flex::row({lead,
                            toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                                m_message, xbTextStyle(13, 500, color, 1.4))),
                            std::make_shared<lumiq::TextButton>(
                                std::move(recheck), std::make_shared<toolkit::Text>(
                                                        m_checking ? QStringLiteral("检测中…")
                                                                   : QStringLiteral("重新检测")))},
                           row));
}

} // namespace xbpanel
