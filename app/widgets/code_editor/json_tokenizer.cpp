/*
 * Colours a JSON line token by token, telling keys from string values by the colon that follows
 * them. Comments are accepted as well, and an open block comment is the one thing carried to the
 * next line. Each pass of the loop consumes a comment, string, number, word or single sign, and
 * text that fits none of the coloured kinds is passed over without a token.
 */
#include "app/widgets/code_editor/language_tokenizers.h"
#include "app/widgets/code_editor/line_scanner.h"

namespace code_editor::tokenizers {

namespace {

// JSON strings never span lines; the only thing a line may leave open is a comment of the
// commented dialect the configuration files use.
enum JsonMode : std::uint32_t { kJsonValue = 0, kJsonBlockComment = 1 };

// Length of a JSON number at the start of text (no leading zeros, no leading plus, no
// separators), or 0.
int jsonNumberLength(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'-')
        ++i;
    if (i >= text.size() || !text[i].isDigit())
        return 0;
    // A leading zero is a whole integer part, so "012" gives length 1 and the caller marks "0" and
    // "12" as two numbers.
    if (text[i] == u'0')
        ++i;
    else
        while (i < text.size() && text[i].isDigit())
            ++i;
    if (i + 1 < text.size() && text[i] == u'.' && text[i + 1].isDigit()) {
        i += 2;
        while (i < text.size() && text[i].isDigit())
            ++i;
    }
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        // Looked at with a separate index, so an exponent without digits is left out: "2e+" has
        // length 1, while "1.5e-3" has length 6.
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < text.size() && text[j].isDigit()) {
            while (j < text.size() && text[j].isDigit())
                ++j;
            i = j;
        }
    }
    return int(i);
}

} // namespace

LineState json(QStringView line, LineState state, HighlightTokens& tokens)
{
    LineScanner s(line, tokens);
    // When the comment closes on this line, the loop below goes on with what follows it.
    if (state.mode() == kJsonBlockComment && !s.markThrough(u"*/", TokenClass::Comment))
        return LineState::of(kJsonBlockComment);
    while (true) {
        s.skipSpaces();
        if (s.atEnd())
            return LineState::of(kJsonValue);
        const int start = s.pos();
        const QChar c = s.peek();
        const CommentScan comment = markCLikeComment(s);
        if (comment == CommentScan::Open)
            return LineState::of(kJsonBlockComment);
        if (comment == CommentScan::Closed)
            continue;
        if (c == u'"') {
            int i = start + 1;
            while (i < s.size() && s.at(i) != u'"')
                i += s.at(i) == u'\\' ? 2 : 1;
            // Clamped because an unclosed string, or a backslash in the last place, takes i to the
            // size or beyond.
            const int end = std::min(i + 1, s.size());
            int after = end;
            while (after < s.size() && (s.at(after) == u' ' || s.at(after) == u'\t'))
                ++after;
            // The colon has to be on the same line; a key whose colon comes on the next one is
            // coloured as a string. Blanks and colon are not consumed here, so the loop marks the
            // colon as punctuation itself.
            const bool isKey = after < s.size() && s.at(after) == u':';
            s.mark(start, end, isKey ? TokenClass::Attr : TokenClass::String);
            s.setPos(end);
            continue;
        }
        if (c == u'-' || c.isDigit()) {
            const int length = jsonNumberLength(s.rest());
            // A minus without a digit after it has length 0 and ends up at the single step below,
            // uncoloured.
            if (length > 0) {
                s.setPos(start + length);
                s.markFrom(start, TokenClass::Number);
                continue;
            }
        }
        if (c.isLetter()) {
            // The word is taken whole before it is compared, so "nullable" does not begin with a
            // coloured "null".
            int end = start + 1;
            while (end < s.size() && s.at(end).isLetterOrNumber())
                ++end;
            const QStringView word = s.view(start, end);
            s.setPos(end);
            if (word == u"true" || word == u"false" || word == u"null")
                s.markFrom(start, TokenClass::Literal);
            continue;
        }
        // Stepping over the character whatever it is keeps the loop moving on unexpected input.
        s.setPos(start + 1);
        if (c == u'{' || c == u'}' || c == u'[' || c == u']' || c == u',' || c == u':')
            s.markFrom(start, TokenClass::Punctuation);
    }
}

} // namespace code_editor::tokenizers
