/*
 * Cuts a text into plain and emoji runs and shows them as one rich text, with the emoji runs in
 * the panel's emoji family. The widget only adds the layout options and their defaults to the
 * span.
 */
#include "app/xboard/widgets/xb_emoji_text.h"

#include "app/xboard/util/html_text.h"

#include "toolkit/widgets/text_components.h"

namespace xbpanel {

toolkit::TextSpan xbEmojiSpan(const QString& text)
{
    toolkit::TextSpan root;
    toolkit::TextStyle emoji;
    emoji.fontFamily = QString::fromLatin1(kXbEmojiFamily);
    qsizetype last = 0;
    // `last` is the end of the text already emitted. For "a", a two-unit emoji and "b", the match
    // spans 1 to 3, giving "a", the emoji, then the tail from 3.
    for (const QRegularExpressionMatch& match : emojiPattern().globalMatch(text)) {
        if (match.capturedLength() == 0)
            continue;
        if (last < match.capturedStart())
            root.children.push_back({text.mid(last, match.capturedStart() - last), {}, {}});
        root.children.push_back({match.captured(), emoji, {}});
        last = match.capturedEnd();
    }
    if (last < text.size())
        root.children.push_back({text.mid(last), {}, {}});
    return root;
}

toolkit::ComponentPtr XbEmojiText::build(toolkit::BuildContext&) const
{
    toolkit::TextSpan span = xbEmojiSpan(m_text);
    span.style = m_options.style.value_or(toolkit::TextStyle{});
    toolkit::TextOptions options;
    options.align = m_options.textAlign.value_or(toolkit::TextAlign::Start);
    options.maxLines = m_options.maxLines;
    options.overflow = m_options.overflow.value_or(toolkit::TextOverflow::Clip);
    options.softWrap = m_options.softWrap;
    return std::make_shared<toolkit::Text>(std::move(span), options);
}

} // namespace xbpanel
