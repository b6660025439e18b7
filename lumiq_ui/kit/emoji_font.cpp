/*
 * Splits text into plain and emoji runs so that the emoji can take a font family of their own. The
 * component looks up the nearest font scope, has the text split by that scope's pattern, and wraps
 * the resulting span in a toolkit text.
 */
#include "lumiq_ui/kit/emoji_font.h"

#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq {

const EmojiFont* EmojiFont::maybeOf(toolkit::BuildContext& context)
{
    return context.dependOnInherited<EmojiFont>();
}

const std::shared_ptr<const QRegularExpression>& EmojiFont::standardPattern()
{
    // One emoji: not a bare '#', '*' or digit (those count only as keycaps), then a skin tone,
    // a variation selector with an optional keycap, or a tag sequence closed by the cancel tag.
    static const QString kOne = QStringLiteral(
        "(?:(?![#*0-9])\\p{Emoji})"
        "(?:[\\x{1F3FB}-\\x{1F3FF}]|\\x{FE0F}\\x{20E3}?|[\\x{E0020}-\\x{E007E}]+\\x{E007F})?");
    // Alternatives are tried in order: the flag pair comes first, or the single-emoji branch would
    // take its two halves one by one. Sharing one object also keeps scopes equal, as they compare
    // the pattern by pointer.
    static const std::shared_ptr<const QRegularExpression> kPattern =
        std::make_shared<const QRegularExpression>(
            QStringLiteral("[\\x{1F1E6}-\\x{1F1FF}]{2}|[#*0-9]\\x{FE0F}?\\x{20E3}|") + kOne +
            QStringLiteral("(?:\\x{200D}") + kOne + QStringLiteral(")*"));
    return kPattern;
}

toolkit::TextSpan buildEmojiSpan(const QString& text,
                                 const std::optional<toolkit::TextStyle>& style,
                                 const EmojiFont* font)
{
    const toolkit::TextStyle plain = style.value_or(toolkit::TextStyle{});
    if (!font)
        return {text, plain, {}};
    toolkit::TextSpan root;
    toolkit::TextStyle emoji = plain;
    emoji.fontFamily = font->family();
    qsizetype last = 0;
    QRegularExpressionMatchIterator matches = font->pattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // A pattern that can match nothing would otherwise add empty emoji spans.
        if (match.capturedLength() == 0)
            continue;
        // Offsets count UTF-16 units: in "Hi 😀!" the emoji spans 3 to 5, so "Hi " goes in before
        // it and "!" after the loop.
        if (last < match.capturedStart())
            root.children.push_back({text.mid(last, match.capturedStart() - last), plain, {}});
        root.children.push_back({match.captured(), emoji, {}});
        last = match.capturedEnd();
    }
    if (last < text.size())
        root.children.push_back({text.mid(last), plain, {}});
    return root;
}

toolkit::ComponentPtr EmojiText::build(toolkit::BuildContext& context) const
{
    toolkit::TextSpan span = buildEmojiSpan(m_text, m_style, EmojiFont::maybeOf(context));
    // The split root comes back without a style of its own, so the base style is set here for both
    // forms.
    span.style = m_style.value_or(toolkit::TextStyle{});
    toolkit::TextOptions options;
    options.maxLines = m_maxLines;
    options.overflow = m_overflow.value_or(toolkit::TextOverflow::Clip);
    return std::make_shared<toolkit::Text>(std::move(span), options);
}

} // namespace lumiq
