#pragma once

#include "app/widgets/code_editor/highlight_token.h"

#include <QStringView>

namespace code_editor {

// A cursor over one line that the tokenisers share: peeking, skipping and emitting tokens.
class LineScanner {
public:
    LineScanner(QStringView line, HighlightTokens& tokens) : m_line(line), m_tokens(tokens) {}

    [[nodiscard]] int pos() const { return m_pos; }
    void setPos(int pos) { m_pos = pos; }
    [[nodiscard]] bool atEnd() const { return m_pos >= m_line.size(); }
    [[nodiscard]] int size() const { return int(m_line.size()); }
    [[nodiscard]] QChar peek(int ahead = 0) const
    {
        const qsizetype at = m_pos + ahead;
        return at >= 0 && at < m_line.size() ? m_line[at] : QChar();
    }
    [[nodiscard]] QChar at(int index) const
    {
        return index >= 0 && index < m_line.size() ? m_line[index] : QChar();
    }
    [[nodiscard]] bool startsWith(QStringView text) const
    {
        return m_line.sliced(m_pos).startsWith(text);
    }
    [[nodiscard]] QStringView view(int start, int end) const
    {
        return m_line.sliced(start, end - start);
    }
    [[nodiscard]] QStringView rest() const { return m_line.sliced(m_pos); }

    void skipSpaces()
    {
        while (!atEnd() && (peek() == u' ' || peek() == u'\t'))
            ++m_pos;
    }
    // Index of text at or after from, or -1.
    [[nodiscard]] int find(QStringView text, int from) const
    {
        return int(m_line.indexOf(text, from));
    }

    // Emits [start, end) as cls; empty stretches are dropped.
    void mark(int start, int end, TokenClass cls)
    {
        if (end > start)
            m_tokens.push_back({start, end - start, cls});
    }
    // Colours from start through the first closer at or after the position, as cls, and moves
    // past it; with no closer on this line colours through the line's end. Returns whether the
    // closer was found, that is whether what it closes ends on this line.
    bool markThrough(int start, QStringView closer, TokenClass cls);
    bool markThrough(QStringView closer, TokenClass cls) { return markThrough(m_pos, closer, cls); }
    // Emits from start to the current position.
    void markFrom(int start, TokenClass cls) { mark(start, m_pos, cls); }
    void markRest(TokenClass cls)
    {
        mark(m_pos, size(), cls);
        m_pos = size();
    }

private:
    QStringView m_line;
    HighlightTokens& m_tokens;
    int m_pos = 0;
};

// What a C-like comment at a scanner's position came to: none there, one that ends on this
// line, or a block comment still open at the line's end.
enum class CommentScan { None, Closed, Open };
// At "//" colours the rest of the line as a comment, at "/*" the comment through its "*/".
CommentScan markCLikeComment(LineScanner& s);

// Whether c may start or continue an identifier of a C-like language.
[[nodiscard]] inline bool isIdentifierStart(QChar c)
{
    return c.isLetter() || c == u'_' || c == u'$';
}
[[nodiscard]] inline bool isIdentifierPart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Length of a number at the start of text in the usual C-like forms (0x, 0b, 0o, decimals
// with a fraction and an exponent, digit separators and a BigInt suffix when allowSuffix),
// or 0 when text does not start with one.
[[nodiscard]] int numberLength(QStringView text, bool allowSuffix);

} // namespace code_editor
