#include "app/common/search_query.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace common {
namespace {

std::string lowerAsciiJoined(const std::vector<std::optional<std::string>>& texts)
{
    std::string joined;
    bool first = true;
    for (const auto& text : texts) {
        if (!text)
            continue;
        if (!first)
            joined += '\n';
        joined += *text;
        first = false;
    }
    for (char& c : joined) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return joined;
}

} // namespace

SearchQuery::SearchQuery(const std::string& text)
{
    // Unicode properties, so that no-break and ideographic spaces separate terms as well.
    static const QRegularExpression blanks(QStringLiteral("\\s+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    const QStringList pieces =
        QString::fromStdString(text).toLower().split(blanks, Qt::SkipEmptyParts);
    for (const QString& piece : pieces)
        m_terms.push_back(piece.toStdString());
}

bool SearchQuery::matches(const std::vector<std::optional<std::string>>& texts) const
{
    return m_terms.empty() || matchesHaystack(haystackOf(texts));
}

bool SearchQuery::matchesHaystack(const std::string& haystack) const
{
    // Both sides are lower-cased UTF-8, so a byte search finds whole code points only.
    return std::all_of(m_terms.begin(), m_terms.end(), [&](const std::string& term) {
        return haystack.find(term) != std::string::npos;
    });
}

std::string SearchQuery::haystackOf(const std::vector<std::optional<std::string>>& texts)
{
    const auto isAscii = [](const std::optional<std::string>& text) {
        return !text || std::ranges::all_of(*text, [](char c) { return (c & 0x80) == 0; });
    };
    // Lowering ASCII byte by byte gives what Unicode lowering gives, and spares the members of a
    // large proxy listing a trip through UTF-16 each.
    if (std::ranges::all_of(texts, isAscii))
        return lowerAsciiJoined(texts);
    QString joined;
    bool first = true;
    for (const auto& text : texts) {
        if (!text)
            continue;
        if (!first)
            joined += u'\n';
        joined += QString::fromStdString(*text);
        first = false;
    }
    return joined.toLower().toStdString();
}

} // namespace common
