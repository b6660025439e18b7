/*
 * Turns panel HTML into what the app shows, by regular expressions over the text rather than by
 * parsing it. Replacements that need code go through one loop, replaceEach, which copies the text
 * between matches and asks a callback for the rest. Plain text is made by turning tags into line
 * breaks first and decoding entities afterwards. Announcements lose whole elements first and only
 * then have their style attributes filtered. The patterns are function-local statics, so they are
 * compiled on first use and then reused.
 */
#include "app/xboard/util/html_text.h"

#include <QStringList>

namespace xbpanel {

namespace html_text {

using Option = QRegularExpression::PatternOption;

QRegularExpression caseless(const QString& pattern)
{
    return QRegularExpression(pattern, Option::CaseInsensitiveOption);
}

// Replaces every match by what make returns for it.
template <typename Make>
QString replaceEach(const QString& text, const QRegularExpression& pattern, Make make)
{
    // The text must stay unchanged during the loop, as the pieces between matches are views into
    // it. With no match, the append after the loop copies the whole text.
    QString out;
    qsizetype last = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        out += QStringView(text).mid(last, match.capturedStart() - last);
        out += make(match);
        last = match.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

// ok is false when the digits overflow; surrogates and values above 0x10FFFF are no characters.
// Code 128512 passes and gives two UTF-16 units, which a single QChar could not hold.
QString characterFor(bool ok, qulonglong code, const QString& written)
{
    if (!ok || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return written;
    const char32_t point = static_cast<char32_t>(code);
    return QString::fromUcs4(&point, 1);
}

// The anchor limits the match to the property named exactly color, so background-color and
// border-color do not match.
bool isColourDeclaration(const QString& declaration)
{
    static const QRegularExpression colour = caseless(QStringLiteral("^\\s*color\\s*:"));
    return colour.match(declaration).hasMatch();
}

// Group 1 is the space before the attribute, group 2 its value. A value that mentions a background
// is returned whole, as its text colour belongs to that background. Otherwise color:red;margin:0
// becomes margin:0, and when nothing is left the attribute goes together with its leading space.
QString cleanStyleAttribute(const QRegularExpressionMatch& match)
{
    const QString value = match.captured(2);
    if (value.contains(QStringLiteral("background"), Qt::CaseInsensitive))
        return match.captured(0);
    QStringList kept;
    for (const QString& declaration : value.split(u';')) {
        if (!declaration.trimmed().isEmpty() && !isColourDeclaration(declaration))
            kept.append(declaration);
    }
    if (kept.isEmpty())
        return QString();
    return match.captured(1) + QStringLiteral("style=\"") + kept.join(u';') + u'"';
}

} // namespace html_text

QString decodeHtmlEntities(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    static const QRegularExpression decimal(QStringLiteral("&#(\\d+);"));
    static const QRegularExpression hexadecimal(QStringLiteral("&#x([0-9a-fA-F]+);"));
    out = html_text::replaceEach(out, decimal, [](const QRegularExpressionMatch& match) {
        bool ok = false;
        const qulonglong code = match.captured(1).toULongLong(&ok, 10);
        return html_text::characterFor(ok, code, match.captured(0));
    });
    return html_text::replaceEach(out, hexadecimal, [](const QRegularExpressionMatch& match) {
        bool ok = false;
        const qulonglong code = match.captured(1).toULongLong(&ok, 16);
        return html_text::characterFor(ok, code, match.captured(0));
    });
}

QString htmlToPlainText(const QString& html)
{
    if (html.isEmpty())
        return QString();
    static const QRegularExpression lineBreak =
        html_text::caseless(QStringLiteral("<\\s*br\\s*/?\\s*>"));
    static const QRegularExpression blockEnd =
        html_text::caseless(QStringLiteral("</\\s*(p|div|li|tr|h[1-6])\\s*>"));
    static const QRegularExpression itemStart =
        html_text::caseless(QStringLiteral("<\\s*li[^>]*>"));
    static const QRegularExpression anyTag(QStringLiteral("<[^>]+>"));
    static const QRegularExpression trailingSpace(QStringLiteral("\\s+$"));
    static const QRegularExpression manyBreaks(QStringLiteral("\\n{3,}"));
    QString text = html;
    // Breaks are put in before the other tags go, since the tags are the only trace of the
    // structure: a paragraph A and a list item B end as A, a line break and a bullet with B.
    text.replace(lineBreak, QStringLiteral("\n"))
        .replace(blockEnd, QStringLiteral("\n"))
        .replace(itemStart, QStringLiteral("• "))
        .remove(anyTag);
    // Decoding after the tags are gone keeps an escaped angle bracket from being taken for a tag.
    // Trimming line ends makes lines of spaces empty, so the last step can reduce them to one
    // empty line at most.
    QStringList lines = decodeHtmlEntities(text).split(u'\n');
    for (QString& line : lines)
        line.remove(trailingSpace);
    return lines.join(u'\n').replace(manyBreaks, QStringLiteral("\n\n")).trimmed();
}

QString sanitizeAnnouncementHtml(const QString& html)
{
    if (html.isEmpty())
        return QString();
    static const QRegularExpression body =
        html_text::caseless(QStringLiteral("<body[^>]*>([\\s\\S]*?)</body>"));
    static const QRegularExpression style =
        html_text::caseless(QStringLiteral("<style[^>]*>[\\s\\S]*?</style>"));
    static const QRegularExpression script =
        html_text::caseless(QStringLiteral("<script[^>]*>[\\s\\S]*?</script>"));
    static const QRegularExpression head =
        html_text::caseless(QStringLiteral("<head[^>]*>[\\s\\S]*?</head>"));
    static const QRegularExpression comment(QStringLiteral("<!--[\\s\\S]*?-->"));
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{[^}]*\\}\\}"));
    static const QRegularExpression customProperty(
        QStringLiteral("[a-zA-Z-]+\\s*:\\s*var\\([^)]*\\)\\s*;?"));
    static const QRegularExpression styleAttribute =
        html_text::caseless(QStringLiteral("(\\s?)style\\s*=\\s*\"([^\"]*)\""));

    QString text = html;
    // Without a complete body element the whole text is kept, and its head is removed below.
    if (const QRegularExpressionMatch match = body.match(text); match.hasMatch())
        text = match.captured(1);
    // Declarations with var() go before style attributes are filtered, so such a background does
    // not protect a text colour: background: var(--card); color: #000 loses first the background,
    // then the colour, and so the whole attribute.
    text.remove(style)
        .remove(script)
        .remove(head)
        .remove(comment)
        .remove(placeholder)
        .remove(customProperty);
    return html_text::replaceEach(text, styleAttribute, html_text::cleanStyleAttribute).trimmed();
}

const QRegularExpression& emojiPattern()
{
    // Code points, not surrogate pairs: PCRE2 in UTF mode matches no surrogates.
    static const QString pictograph = QStringLiteral(
        "(?:[\\x{00A9}\\x{00AE}\\x{203C}\\x{2049}\\x{2122}\\x{2139}\\x{2194}-\\x{2199}"
        "\\x{21A9}\\x{21AA}\\x{231A}\\x{231B}\\x{2328}\\x{23CF}\\x{23E9}-\\x{23F3}"
        "\\x{23F8}-\\x{23FA}\\x{24C2}\\x{25AA}\\x{25AB}\\x{25B6}\\x{25C0}\\x{25FB}-\\x{25FE}"
        "\\x{2600}-\\x{27BF}\\x{2934}\\x{2935}\\x{2B05}-\\x{2B07}\\x{2B1B}\\x{2B1C}\\x{2B50}"
        "\\x{2B55}\\x{3030}\\x{303D}\\x{3297}\\x{3299}\\x{1F004}\\x{1F0CF}\\x{1F170}-\\x{1F251}"
        "\\x{1F300}-\\x{1F3FA}\\x{1F400}-\\x{1F64F}\\x{1F680}-\\x{1F6FF}\\x{1F7E0}-\\x{1F7F0}"
        "\\x{1F90C}-\\x{1F9FF}\\x{1FA70}-\\x{1FAFF}]\\x{FE0F}?[\\x{1F3FB}-\\x{1F3FF}]?"
        "|[\\x{1F3FB}-\\x{1F3FF}])");
    // The first alternative that matches wins, so the order matters. The pictograph ranges also
    // contain the flag letters and the black flag; if they were tried first, a country flag would
    // be found as two emoji.
    static const QRegularExpression pattern(
        QStringLiteral("[#*0-9]\\x{FE0F}?\\x{20E3}"
                       "|[\\x{1F1E6}-\\x{1F1FF}]{2}"
                       "|\\x{1F3F4}[\\x{E0061}-\\x{E007A}]+\\x{E007F}"
                       "|") +
        pictograph + QStringLiteral("(?:\\x{200D}") + pictograph + QStringLiteral(")*"));
    return pattern;
}

QString wrapEmojiInHtml(const QString& html)
{
    if (html.isEmpty())
        return html;
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const auto wrap = [](const QString& text) {
        return html_text::replaceEach(text, emojiPattern(), [](const QRegularExpressionMatch& m) {
            return QStringLiteral("<span class=\"xbemoji\">") + m.captured(0) +
                   QStringLiteral("</span>");
        });
    };
    QString out;
    qsizetype last = 0;
    // Tags are copied through unchanged, because a span inside an attribute value, such as an
    // image's alt text, would break the tag.
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        out += wrap(html.mid(last, match.capturedStart() - last));
        out += match.captured(0);
        last = match.capturedEnd();
    }
    out += wrap(html.mid(last));
    return out;
}

} // namespace xbpanel
