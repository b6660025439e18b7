// Search and replace-all of RopeBridge.
#include "app/core/native/rope_bridge.h"

#include <QRegularExpression>

namespace core {

namespace {

std::optional<QRegularExpression> compiledPattern(const QString& query,
                                                  const TextSearchOptions& options)
{
    if (query.isEmpty())
        return std::nullopt;
    QRegularExpression::PatternOptions flags = QRegularExpression::MultilineOption;
    if (!options.caseSensitive)
        flags |= QRegularExpression::CaseInsensitiveOption;
    QRegularExpression pattern(options.regex ? query : QRegularExpression::escape(query), flags);
    if (!pattern.isValid())
        return std::nullopt;
    return pattern;
}

// Counts code points while walking forward through the text, so that converting every match
// costs one pass over the text however many matches there are.
class CodePointCounter {
public:
    explicit CodePointCounter(const QString& text) : m_text(text) {}

    std::uint64_t at(qsizetype unit)
    {
        // Without branches, so that the compiler runs it many units at a time: this pass is a
        // good part of a large search.
        const auto* data = reinterpret_cast<const char16_t*>(m_text.constData());
        std::uint64_t lowSurrogates = 0;
        for (qsizetype i = std::max<qsizetype>(m_unit, 1); i < unit; ++i)
            lowSurrogates += unsigned((data[i] & 0xFC00u) == 0xDC00u) &
                             unsigned((data[i - 1] & 0xFC00u) == 0xD800u);
        m_codePoints += std::uint64_t(unit - m_unit) - lowSurrogates;
        m_unit = unit;
        return m_codePoints;
    }

private:
    const QString& m_text;
    qsizetype m_unit = 0;
    std::uint64_t m_codePoints = 0;
};

// Unit ranges of every match, or nothing when the matcher gave up part way.
std::vector<qsizetype> matchRanges(const QString& text, const QString& query,
                                   const TextSearchOptions& options)
{
    const auto pattern = compiledPattern(query, options);
    if (!pattern)
        return {};
    std::vector<qsizetype> ranges;
    QRegularExpressionMatchIterator it = pattern->globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        ranges.push_back(match.capturedStart());
        ranges.push_back(match.capturedEnd());
    }
    // The iterator stops quietly when the matcher hits its backtracking or depth limits, and
    // is then no longer valid: the matches so far are not all of them. It is also left invalid
    // after an empty match at the very end, when there is nothing left to search.
    const bool endedAtTheEnd =
        !ranges.empty() && ranges.back() == text.size() && ranges[ranges.size() - 2] == text.size();
    if (!it.isValid() && !endedAtTheEnd)
        return {};
    return ranges;
}

} // namespace

TextMatches RopeBridge::search(const QString& query, const TextSearchOptions& options) const
{
    const QString text = m_text.toString();
    const std::vector<qsizetype> ranges = matchRanges(text, query, options);
    TextMatches matches;
    matches.units.reserve(ranges.size());
    matches.codePoints.reserve(ranges.size());
    CodePointCounter counter(text);
    for (const qsizetype unit : ranges) {
        matches.units.push_back(std::uint64_t(unit));
        matches.codePoints.push_back(counter.at(unit));
    }
    return matches;
}

std::uint64_t RopeBridge::replaceAll(const QString& query, const QString& replacement,
                                     const TextSearchOptions& options)
{
    const QString text = m_text.toString();
    const std::vector<qsizetype> ranges = matchRanges(text, query, options);
    if (ranges.empty())
        return 0;
    QString result;
    qsizetype removed = 0;
    for (std::size_t i = 0; i < ranges.size(); i += 2)
        removed += ranges[i + 1] - ranges[i];
    const auto count = qsizetype(ranges.size() / 2);
    result.reserve(text.size() - removed + count * replacement.size());
    qsizetype kept = 0;
    for (std::size_t i = 0; i < ranges.size(); i += 2) {
        result.append(QStringView(text).sliced(kept, ranges[i] - kept));
        result.append(replacement);
        kept = ranges[i + 1];
    }
    result.append(QStringView(text).sliced(kept));
    m_text = RopeText(result);
    indexLines();
    return std::uint64_t(count);
}

} // namespace core
