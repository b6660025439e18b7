/*
 * Builds the centred message for a failed load, with a retry button that runs the caller's
 * callback. The component keeps no loading state: the button only calls back, and it is for the
 * owner to load again and replace this view.
 */
#include "app/xboard/widgets/xb_error_retry.h"

#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

toolkit::ComponentPtr XbErrorRetry::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    // Only the colour is set; size and weight are left to the surrounding text style.
    toolkit::TextStyle text;
    text.color = tokens.text;
    toolkit::TextOptions centred;
    centred.align = toolkit::TextAlign::Center;
    // The minimal main size keeps the column as tall as its children, so that Align can centre it
    // vertically; a column filling the height would start at the top.
    return std::make_shared<toolkit::Align>(toolkit::Flex::column(
        {
            std::make_shared<lumiq::GlyphIcon>(
                xbCloudOffGlyph(), lumiq::GlyphIconOptions{.size = 40, .color = tokens.textMuted}),
            toolkit::ConstrainedBox::sized(std::nullopt, 8),
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::symmetric(24, 0),
                std::make_shared<toolkit::Text>(m_message, text, centred)),
            toolkit::ConstrainedBox::sized(std::nullopt, 12),
            std::make_shared<lumiq::OutlinedButton>(
                lumiq::LabelButtonOptions{
                    .icon = std::make_shared<lumiq::GlyphIcon>(xbRefreshGlyph(),
                                                               lumiq::GlyphIconOptions{.size = 18}),
                    .onPressed = m_onRetry},
                std::make_shared<toolkit::Text>(QStringLiteral("重试"))),
        },
        {.direction = toolkit::Axis::Vertical, .mainAxisSize = toolkit::MainAxisSize::Min}));
}

} // namespace xbpanel
