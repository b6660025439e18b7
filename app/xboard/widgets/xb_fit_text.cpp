/*
 * Builds a single unwrapped line, from a rich span or a plain text, and lets a FittedBox scale it
 * down when it is wider than the box.
 */
#include "app/xboard/widgets/xb_fit_text.h"

#include "app/xboard/widgets/xb_emoji_text.h"

#include "toolkit/widgets/fitted_box.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

toolkit::ComponentPtr XbFitText::build(toolkit::BuildContext&) const
{
    toolkit::ComponentPtr text;
    // A span takes precedence and keeps its own styles; the style option reaches only the plain
    // text.
    if (m_span) {
        toolkit::TextOptions options;
        options.align = m_options.textAlign;
        options.maxLines = 1;
        options.softWrap = false;
        text = std::make_shared<toolkit::Text>(*m_span, options);
    } else {
        XbEmojiTextOptions options;
        options.style = m_options.style;
        options.textAlign = m_options.textAlign;
        options.maxLines = 1;
        options.softWrap = false;
        text = std::make_shared<XbEmojiText>(m_text, options);
    }
    // ScaleDown never enlarges, so a line that already fits keeps its size.
    return std::make_shared<toolkit::FittedBox>(toolkit::BoxFit::ScaleDown, std::move(text),
                                                m_options.alignment);
}

} // namespace xbpanel
