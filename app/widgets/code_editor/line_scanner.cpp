/*
 * Implements the longer scanning steps: colouring up to a closing string, recognising C-like
 * comments and measuring numbers. The first two emit tokens and move the scanner's cursor, while
 * numberLength works on a bare view and leaves both to its caller.
 */
#include "app/widgets/code_editor/line_scanner.h"

namespace code_editor {

namespace {

bool isDigitIn(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (base == 2)
        return u == u'0' || u == u'1';
    if (base == 8)
        return u >= u'0' && u <= u'7';
    if (base == 16)
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    return u >= u'0' && u <= u'9';
}

// Digits of base with single separators between them, from i; returns the end.
qsizetype digitsEnd(QStringView text, qsizetype i, int base)
{
    while (i < text.size()) {
        if (isDigitIn(text[i], base)) {
            ++i;
        } else if (text[i] == u'_' && i > 0 && isDigitIn(text[i - 1], base) &&
                   i + 1 < text.size() && isDigitIn(text[i + 1], base)) {
            // A separator counts only between two digits, so "1__2" stops after the 1 and "12_"
            // after the 2.
            ++i;
        } else {
            break;
        }
    }
    return i;
}

} // namespace

bool LineScanner::markThrough(int start, QStringView closer, TokenClass cls)
{
    // The search begins at the cursor, not at start, so a caller that has stepped past an opening
    // quote does not find it again as the closer.
    const int close = find(closer, m_pos);
    m_pos = close < 0 ? size() : close + int(closer.size());
    mark(start, m_pos, cls);
    return close >= 0;
}

CommentScan markCLikeComment(LineScanner& s)
{
    if (s.peek() != u'/')
        return CommentScan::None;
    if (s.peek(1) == u'/') {
        s.markRest(TokenClass::Comment);
        return CommentScan::Closed;
    }
    if (s.peek(1) != u'*')
        return CommentScan::None;
    const int start = s.pos();
    // Stepping past the opener first keeps slash, star, slash from passing as a complete comment,
    // since its star would otherwise serve both ends.
    s.setPos(start + 2);
    return s.markThrough(start, u"*/", TokenClass::Comment) ? CommentScan::Closed
                                                            : CommentScan::Open;
}

int numberLength(QStringView text, bool allowSuffix)
{
    qsizetype i = 0;
    if (text.size() >= 2 && text[0] == u'0') {
        const char16_t marker = text[1].toLower().unicode();
        const int base = marker == u'x' ? 16 : marker == u'b' ? 2 : marker == u'o' ? 8 : 0;
        if (base != 0) {
            const qsizetype end = digitsEnd(text, 2, base);
            // A prefix without digits, such as "0x" alone, is rejected outright and not measured
            // as a 0 followed by a name.
            if (end == 2)
                return 0;
            i = end;
            if (allowSuffix && i < text.size() && text[i] == u'n')
                ++i;
            return int(i);
        }
    }
    const qsizetype intEnd = digitsEnd(text, 0, 10);
    i = intEnd;
    bool fraction = false;
    if (i < text.size() && text[i] == u'.') {
        const qsizetype fracEnd = digitsEnd(text, i + 1, 10);
        // A dot needs a digit on at least one side: "5." and ".5" both measure 2, while a lone "."
        // leaves i at 0.
        if (fracEnd > i + 1 || intEnd > 0) {
            fraction = fracEnd > i + 1 || intEnd > 0;
            i = fracEnd;
        }
    }
    if (i == 0)
        return 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype expEnd = digitsEnd(text, j, 10);
        // An exponent without digits is left out, so "2em" measures 1.
        if (expEnd > j)
            i = expEnd;
    }
    // The suffix must directly follow a plain integer: "10n" measures 3, but in "1.5n" and "1e3n"
    // the n is left over.
    if (allowSuffix && !fraction && i == intEnd && i < text.size() && text[i] == u'n')
        ++i;
    return int(i);
}

} // namespace code_editor
