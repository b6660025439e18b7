/*
 * Colours one INI line as a comment, a section header, or a key with its separator and value. The
 * line is tested in that order from its first character that is not blank, and a line without a
 * separator counts wholly as a key. The part after the separator goes to a helper that classifies
 * the value and then looks for a trailing comment.
 */
#include "app/widgets/code_editor/language_tokenizers.h"
#include "app/widgets/code_editor/line_scanner.h"

namespace code_editor::tokenizers {

namespace {

bool isIniSpace(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isIniComment(QChar c)
{
    return c == u';' || c == u'#';
}

// Colours a value from the scanner's position: a quoted string, a number, a truth value or a
// variable, then an inline comment after a space.
void iniValue(LineScanner& s)
{
    s.skipSpaces();
    if (s.atEnd())
        return;
    const int start = s.pos();
    const QChar c = s.peek();
    if (isIniComment(c)) {
        s.markRest(TokenClass::Comment);
        return;
    }
    int end = start;
    if (c == u'"' || c == u'\'') {
        end = start + 1;
        // A backslash skips the character after it, so an escaped quote does not close the string.
        // A backslash at the line's end can carry end past the size, and the clamp below brings it
        // back; an unclosed string likewise runs to the line's end.
        while (end < s.size() && s.at(end) != c)
            end += s.at(end) == u'\\' ? 2 : 1;
        end = std::min(end + 1, s.size());
        s.mark(start, end, TokenClass::String);
    } else {
        // A comment sign ends the value just when a blank stands before it: "a#b" is all value,
        // while "a #b" stops at the sign.
        while (end < s.size() && !(isIniComment(s.at(end)) && isIniSpace(s.at(end - 1))))
            ++end;
        int valueEnd = end;
        while (valueEnd > start && isIniSpace(s.at(valueEnd - 1)))
            --valueEnd;
        const QStringView value = s.view(start, valueEnd);
        // Lowered for the comparison, so "True" and "ON" match as well.
        const QString lower = value.toString().toLower();
        if (lower == u"true" || lower == u"false" || lower == u"yes" || lower == u"no" ||
            lower == u"on" || lower == u"off") {
            s.mark(start, valueEnd, TokenClass::Literal);
        } else if (c == u'$') {
            s.mark(start, valueEnd, TokenClass::Variable);
        } else {
            const QStringView digits =
                value.startsWith(u'-') || value.startsWith(u'+') ? value.sliced(1) : value;
            // The number has to fill the whole value after its sign, so digits followed by other
            // text stay uncoloured. The sign is part of the token.
            if (!digits.isEmpty() && numberLength(digits, false) == digits.size())
                s.mark(start, valueEnd, TokenClass::Number);
        }
    }
    s.setPos(end);
    s.skipSpaces();
    if (!s.atEnd() && isIniComment(s.peek()))
        s.markRest(TokenClass::Comment);
}

} // namespace

// INI lines stand alone: nothing carries from one to the next.
LineState ini(QStringView line, LineState, HighlightTokens& tokens)
{
    LineScanner s(line, tokens);
    s.skipSpaces();
    if (s.atEnd())
        return LineState{};
    const int start = s.pos();
    const QChar c = s.peek();
    if (isIniComment(c)) {
        s.markRest(TokenClass::Comment);
        return LineState{};
    }
    if (c == u'[') {
        // The token takes in both brackets; without a closing one it runs to the line's end.
        const int close = s.find(u"]", start);
        const int end = close < 0 ? s.size() : close + 1;
        s.mark(start, end, TokenClass::Section);
        s.setPos(end);
        s.skipSpaces();
        if (!s.atEnd() && isIniComment(s.peek()))
            s.markRest(TokenClass::Comment);
        return LineState{};
    }
    // Whichever separator comes first splits the line, so "a:b=c" has the key "a" and the value
    // "b=c".
    int equals = start;
    while (equals < s.size() && s.at(equals) != u'=' && s.at(equals) != u':')
        ++equals;
    if (equals == s.size()) {
        // A line without a separator is a bare key.
        s.markRest(TokenClass::Attr);
        return LineState{};
    }
    // Blanks before the separator stay out of the key's token.
    int keyEnd = equals;
    while (keyEnd > start && isIniSpace(s.at(keyEnd - 1)))
        --keyEnd;
    s.mark(start, keyEnd, TokenClass::Attr);
    s.mark(equals, equals + 1, TokenClass::Punctuation);
    s.setPos(equals + 1);
    iniValue(s);
    return LineState{};
}

} // namespace code_editor::tokenizers
