/*
 * Stores the state in which each line starts and extends that list by tokenising lines in order,
 * where the end state of one line is the start state of the next. An edit moves the stored entries
 * so that they stay with their lines and pulls back the mark up to which they count as right. A
 * later request for a line's tokens runs forward from that mark, then tokenises the line itself.
 */
#include "app/widgets/code_editor/incremental_highlighter.h"

#include "app/widgets/code_editor/line_tokenizer.h"

#include <algorithm>

namespace code_editor {

IncrementalHighlighter::IncrementalHighlighter(CodeLanguage language)
    : m_language(language), m_start{LineState{}}
{}

void IncrementalHighlighter::reset()
{
    m_start.assign(1, LineState{});
    m_valid = 1;
    m_changedEnd = 0;
}

void IncrementalHighlighter::linesReplaced(std::uint64_t first, std::uint64_t removed,
                                           std::uint64_t inserted)
{
    // The first replaced line still starts where it did: only the lines before it decide.
    const auto mapOld = [&](std::uint64_t index) {
        if (index <= first)
            return index;
        // With first 5, removed 2 and inserted 3, old index 7 becomes 8; index 6, inside the
        // removed lines, also becomes 8, the end of the inserted ones.
        if (index >= first + removed)
            return index - removed + inserted;
        return first + inserted;
    };
    if (first < m_start.size()) {
        // Kept aside because the erase below drops this entry when lines are removed.
        const LineState firstStart = m_start[first];
        const auto eraseEnd = std::min<std::uint64_t>(first + removed, m_start.size());
        m_start.erase(m_start.begin() + qsizetype(first), m_start.begin() + qsizetype(eraseEnd));
        m_start.insert(m_start.begin() + qsizetype(first), inserted, LineState::unknown());
        if (first < m_start.size())
            m_start[first] = firstStart;
    }
    const bool pending = m_changedEnd > m_valid;
    m_valid = std::min(m_valid, first + 1);
    m_changedEnd = std::max(pending ? mapOld(m_changedEnd) : 0, first + inserted);
    if (m_start.empty())
        reset();
}

void IncrementalHighlighter::bringUpTo(const HighlightLineSource& source, std::uint64_t line)
{
    const std::uint64_t count = source.lineCount();
    if (m_start.size() > count)
        m_start.resize(std::max<std::uint64_t>(count, 1));
    m_valid = std::min<std::uint64_t>(m_valid, m_start.size());
    HighlightTokens scratch;
    while (m_valid <= line && m_valid < count) {
        const std::uint64_t previous = m_valid - 1;
        scratch.clear();
        const QString text = source.lineText(previous);
        const LineState end = tokenizeLine(m_language, text, m_start[previous], scratch);
        ++m_highlighted;
        if (m_valid < m_start.size()) {
            const LineState stale = m_start[m_valid];
            m_start[m_valid] = end;
            if (m_valid >= m_changedEnd && stale == end) {
                // From here on the text and the start states are what they were.
                m_valid = m_start.size();
                m_changedEnd = 0;
                continue;
            }
        } else {
            m_start.push_back(end);
        }
        ++m_valid;
    }
}

LineState IncrementalHighlighter::startState(const HighlightLineSource& source, std::uint64_t line)
{
    bringUpTo(source, line);
    return line < m_start.size() && line < m_valid ? m_start[line] : LineState{};
}

HighlightTokens IncrementalHighlighter::tokens(const HighlightLineSource& source,
                                               std::uint64_t line)
{
    HighlightTokens out;
    if (line >= source.lineCount())
        return out;
    // The line is tokenised here even if its state was already known, since its tokens are not
    // stored; this run is not added to m_highlighted.
    const LineState start = startState(source, line);
    tokenizeLine(m_language, source.lineText(line), start, out);
    return out;
}

} // namespace code_editor
