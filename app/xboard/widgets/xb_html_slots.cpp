/*
 * Splits panel HTML around the elements of given tags and puts it together again with sized
 * placeholder images in their place. cutHtmlSlots runs one pattern over the text, copies the HTML
 * between matches into pieces and records each cut element with its attributes and plain text. The
 * caller then picks a size per element and calls joined, where the index in elements becomes the
 * slot number in the image's source. Pieces must stay one longer than elements for that to work.
 */
#include "app/xboard/widgets/xb_html_slots.h"

#include "app/xboard/util/html_text.h"
#include "app/xboard/widgets/xb_html_document.h"

#include <QRegularExpression>

#include <optional>

namespace xbpanel {
namespace {

bool isVoidTag(const QString& tag)
{
    static const QStringList kVoid{QStringLiteral("img"), QStringLiteral("br"),
                                   QStringLiteral("hr"), QStringLiteral("input")};
    return kVoid.contains(tag);
}

QHash<QString, QString> attributesOf(const QString& openingTag)
{
    static const QRegularExpression attribute(
        QStringLiteral("([A-Za-z_:][-A-Za-z0-9_:.]*)\\s*(?:=\\s*(?:\"([^\"]*)\"|'([^']*)'|"
                       "([^\\s\"'=<>`]+)))?"));
    QHash<QString, QString> attributes;
    // The tag's own name comes first and is no attribute.
    const qsizetype nameEnd = openingTag.indexOf(QRegularExpression(QStringLiteral("[\\s/>]")), 1);
    const QString rest = nameEnd < 0 ? QString() : openingTag.mid(nameEnd);
    for (const QRegularExpressionMatch& match : attribute.globalMatch(rest)) {
        QString value = match.captured(2);
        // Groups 2, 3 and 4 hold a double-quoted, single-quoted and bare value, and a group that
        // took no part is null. A name without a value, such as disabled, ends up with an empty
        // string.
        if (value.isNull())
            value = match.captured(3);
        if (value.isNull())
            value = match.captured(4);
        attributes.insert(match.captured(1).toLower(), decodeHtmlEntities(value));
    }
    return attributes;
}

struct ClosingTag {
    qsizetype start = 0;
    qsizetype end = 0;
};

bool isAsciiSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// The first `</tag>` from `from` on, any case, with white space before its `>`.
std::optional<ClosingTag> closingTagOf(const QString& html, const QString& tag, qsizetype from)
{
    const QString start = QStringLiteral("</") + tag;
    for (qsizetype at = html.indexOf(start, from, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(start, at + 1, Qt::CaseInsensitive)) {
        qsizetype after = at + start.size();
        while (after < html.size() && isAsciiSpace(html.at(after)))
            ++after;
        // The name must end here: for the tag a, the closing tag of abbr has a b at this place, so
        // the search goes on.
        if (after < html.size() && html.at(after) == u'>')
            return ClosingTag{at, after + 1};
    }
    return std::nullopt;
}

} // namespace

XbHtmlSlots cutHtmlSlots(const QString& html, const QStringList& tags)
{
    XbHtmlSlots cut;
    // With no names the pattern's name group would match nothing at all, and closing tags would
    // then pass for opening ones.
    if (tags.isEmpty()) {
        cut.pieces.push_back(html);
        return cut;
    }
    const QRegularExpression opening(QStringLiteral("<(") + tags.join(QLatin1Char('|')) +
                                         QStringLiteral(")(?=[\\s/>])[^>]*>"),
                                     QRegularExpression::CaseInsensitiveOption);
    // One pass over the text: a guide of a megabyte has thousands of these elements, and a
    // search started afresh at each one reads the whole text again.
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : opening.globalMatch(html)) {
        // An opening tag within the text of an element already cut belongs to that element.
        if (match.capturedStart() < from)
            continue;
        cut.pieces.push_back(html.mid(from, match.capturedStart() - from));
        XbHtmlElement element;
        // The pattern ignores case, while the view looks its builders up by lower-case name.
        element.tag = match.captured(1).toLower();
        element.attributes = attributesOf(match.captured(0));
        qsizetype end = match.capturedEnd();
        if (!isVoidTag(element.tag) && !match.captured(0).endsWith(QStringLiteral("/>"))) {
            const std::optional<ClosingTag> close = closingTagOf(html, element.tag, end);
            const qsizetype innerEnd = close ? close->start : html.size();
            element.text = htmlToPlainText(html.mid(end, innerEnd - end)).trimmed();
            // An unclosed element moves from to html.size(), so later matches are skipped and the
            // last piece is empty, which keeps the piece count right.
            end = close ? close->end : html.size();
        }
        cut.elements.push_back(std::move(element));
        from = end;
    }
    cut.pieces.push_back(html.mid(from));
    return cut;
}

QString XbHtmlSlots::joined(const std::vector<QSizeF>& sizes) const
{
    // Needs at least one piece, which cutHtmlSlots leaves even for empty HTML.
    QString html = pieces.front();
    for (std::size_t index = 0; index < elements.size(); ++index) {
        const QSizeF size = index < sizes.size() ? sizes[index] : QSizeF();
        // With pieces A and B and one size of 40 by 20 this gives A, an image with source
        // xbslot:0, width 40 and height 20, then B.
        html += QStringLiteral("<img src=\"%1:%2\" width=\"%3\" height=\"%4\">")
                    .arg(QLatin1String(XbHtmlDocument::kSlotScheme))
                    .arg(index)
                    .arg(size.width())
                    .arg(size.height());
        html += pieces[index + 1];
    }
    return html;
}

} // namespace xbpanel
