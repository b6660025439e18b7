#pragma once

#include "app/widgets/code_editor/highlight_token.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace code_editor {

// The lines a highlighter reads: the editor's document, or a list in tests.
class HighlightLineSource {
public:
    virtual ~HighlightLineSource() = default;
    [[nodiscard]] virtual std::uint64_t lineCount() const = 0;
    // The line's text without its line break.
    [[nodiscard]] virtual QString lineText(std::uint64_t line) const = 0;
};

// Keeps the state each line starts in, so that a line's colours can be worked out from the
// line alone. After an edit only the lines from the edit on are run again, and only until a
// line starts in the state it started in before: from there on nothing changed. States are
// worked out lazily up to the lines asked for, so a long document costs only what is seen.
class IncrementalHighlighter {
public:
    explicit IncrementalHighlighter(CodeLanguage language);

    [[nodiscard]] CodeLanguage language() const { return m_language; }

    // Lines [first, first + removed) of the source were replaced by the lines
    // [first, first + inserted). An edit inside one line is (line, 1, 1).
    void linesReplaced(std::uint64_t first, std::uint64_t removed, std::uint64_t inserted);
    // Forgets every state, as after loading another text.
    void reset();

    // The tokens of one line, bringing the states up to it first.
    [[nodiscard]] HighlightTokens tokens(const HighlightLineSource& source, std::uint64_t line);
    // The state line starts in, bringing the states up to it first.
    [[nodiscard]] LineState startState(const HighlightLineSource& source, std::uint64_t line);

    // How many lines have been run through the tokeniser to work out states, since the start
    // or the last resetCount(); the view's cost, and what tests count.
    [[nodiscard]] std::uint64_t highlightedLines() const { return m_highlighted; }
    void resetCount() { m_highlighted = 0; }

private:
    void bringUpTo(const HighlightLineSource& source, std::uint64_t line);

    CodeLanguage m_language;
    // The state each line starts in; entries past m_valid may be stale or unknown.
    std::vector<LineState> m_start;
    // Lines [0, m_valid) have right start states.
    std::uint64_t m_valid = 1;
    // Lines at or after this one have the text their stale state was worked out for.
    std::uint64_t m_changedEnd = 0;
    std::uint64_t m_highlighted = 0;
};

} // namespace code_editor
