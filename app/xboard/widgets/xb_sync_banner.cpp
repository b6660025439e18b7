#include "app/xboard/widgets/xb_sync_banner.h"

#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

#include <cmath>

namespace xbpanel {

toolkit::ComponentPtr XbSyncBanner::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    toolkit::TextStyle style;
    style.fontSize = 12.5;
    style.color = tokens.warningText;
    const QString message = m_message;
    const toolkit::ShapeDecoration look{
        toolkit::Color::alphaBlend(kXbWarningAccent.withAlpha(0.11), tokens.card),
        {},
        std::make_shared<toolkit::RoundedRectangleBorder>(
            toolkit::BorderRadius::circular(16),
            toolkit::BorderSide{kXbWarningAccent.withAlpha(0.30), 1}),
        {}};
    return std::make_shared<toolkit::LayoutBuilder>(
        [message, style,
         look](toolkit::BuildContext&,
               const toolkit::BoxConstraints& constraints) -> toolkit::ComponentPtr {
            const bool wide =
                std::isfinite(constraints.maxWidth) && constraints.maxWidth >= kWideFrom;
            toolkit::ComponentPtr text = std::make_shared<toolkit::Text>(message, style);
            toolkit::ComponentPtr row = toolkit::Flex::row(
                {std::make_shared<XbSpinner>(kXbWarningAccent, 14, 2.2),
                 toolkit::ConstrainedBox::sized(9, std::nullopt),
                 wide ? std::move(text) : toolkit::Flexible::expanded(std::move(text))},
                {.mainAxisSize = wide ? toolkit::MainAxisSize::Min : toolkit::MainAxisSize::Max});
            toolkit::ComponentPtr banner = std::make_shared<toolkit::DecoratedBox>(
                look, std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(14, 11),
                                                         std::move(row)));
            if (!wide)
                return banner;
            return std::make_shared<toolkit::Align>(std::move(banner), toolkit::Alignment::center,
                                                    std::nullopt, 1.0);
        });
}

} // namespace xbpanel
