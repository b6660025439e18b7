/*
 * Splits one line of YAML at a time into highlight tokens and returns the state the next line must
 * start from, so lines have to be scanned in order. yaml() first settles what the previous line
 * left open, a block scalar or a quoted scalar, and then reads the rest in a loop that tests the
 * special forms one after another. Whatever matches none of them goes to the plain scalar helpers,
 * which find its end and its class. The mode and the opening indentation cross a line end; flow
 * depth and key position start afresh.
 */
#include "app/widgets/code_editor/language_tokenizers.h"
#include "app/widgets/code_editor/line_scanner.h"

#include <QRegularExpression>

namespace code_editor::tokenizers {

namespace {

// Where a YAML line ends: in ordinary content, in a block scalar (the state's detail holds
// the indentation of the line that opened it, which its content must exceed), or inside a quoted
// scalar that goes on.
enum YamlMode : std::uint32_t {
    kYamlPlain = 0,
    kYamlBlockScalar = 1,
    kYamlDoubleQuoted = 2,
    kYamlSingleQuoted = 3,
};

bool isYamlSpace(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isFlowIndicator(QChar c)
{
    return c == u'{' || c == u'}' || c == u'[' || c == u']' || c == u',';
}

// Both patterns are anchored at each end, so the scalar must match as a whole: "no" is a literal
// but "no way" a string, "1_000" is a number but "007" and "1.2.3" are strings.
TokenClass plainScalarClass(QStringView text)
{
    static const QRegularExpression literal(
        QStringLiteral("^(?:true|True|TRUE|false|False|FALSE|null|Null|NULL|~|yes|Yes|YES|no|"
                       "No|NO|on|On|ON|off|Off|OFF)$"));
    static const QRegularExpression number(QStringLiteral(
        "^(?:[-+]?(?:0|[1-9][0-9_]*)(?:\\.[0-9_]*)?(?:[eE][-+]?[0-9]+)?|[-+]?\\.[0-9]+|"
        "0x[0-9a-fA-F_]+|0o[0-7_]+|[-+]?\\.(?:inf|Inf|INF)|\\.(?:nan|NaN|NAN))$"));
    if (literal.match(text.toString()).hasMatch())
        return TokenClass::Literal;
    if (number.match(text.toString()).hasMatch())
        return TokenClass::Number;
    return TokenClass::String;
}

// Scans a quoted scalar from just after its opening quote; returns whether it closed here.
bool scanYamlQuoted(LineScanner& s, QChar quote)
{
    while (!s.atEnd()) {
        const QChar c = s.peek();
        // A backslash takes the next character with it, so the inner quote of "a\"b" does not
        // close the scalar. The minimum keeps a backslash at the line's end from moving the
        // position past it. Between single quotes a backslash is an ordinary character.
        if (quote == u'"' && c == u'\\') {
            s.setPos(std::min(s.pos() + 2, s.size()));
            continue;
        }
        // Two single quotes in a row stand for one quote in the text, so 'it''s' is read as one
        // scalar.
        if (quote == u'\'' && c == u'\'' && s.peek(1) == u'\'') {
            s.setPos(s.pos() + 2);
            continue;
        }
        s.setPos(s.pos() + 1);
        // The position is already past the quote here, so callers can take it as the end of the
        // token.
        if (c == quote)
            return true;
    }
    return false;
}

// End of a plain scalar starting at the scanner's position: it stops before " #", before a
// ": " when it may be a key, and before flow indicators inside a flow collection. Trailing
// spaces are not part of it.
int plainScalarEnd(const LineScanner& s, bool inFlow, int& keyColon)
{
    keyColon = -1;
    int i = s.pos();
    while (i < s.size()) {
        const QChar c = s.at(i);
        // A hash inside a word belongs to the scalar: "a#b" is read whole, while "a #b" ends after
        // the "a".
        if (c == u'#' && i > 0 && isYamlSpace(s.at(i - 1)))
            break;
        if (c == u':' && (i + 1 >= s.size() || isYamlSpace(s.at(i + 1)) ||
                          (inFlow && isFlowIndicator(s.at(i + 1))))) {
            keyColon = i;
            break;
        }
        if (inFlow && isFlowIndicator(c))
            break;
        ++i;
    }
    // The end and keyColon can therefore lie apart: for "key : v" the end is 3 and keyColon is 4.
    while (i > s.pos() && isYamlSpace(s.at(i - 1)))
        --i;
    return i;
}

} // namespace

LineState yaml(QStringView line, LineState state, HighlightTokens& tokens)
{
    LineScanner s(line, tokens);
    const std::uint32_t mode = state.mode();
    int indent = 0;
    while (indent < s.size() && s.at(indent) == u' ')
        ++indent;

    if (mode == kYamlBlockScalar) {
        const int opener = int(state.detail());
        // Blank lines stay in the block whatever their indentation. With an opener indented by 2,
        // a line indented by 3 goes on with the block, and one indented by 2 falls through to be
        // read as ordinary content.
        const bool blank = indent == s.size() || s.view(indent, s.size()).trimmed().isEmpty();
        if (blank || indent > opener) {
            s.setPos(indent);
            s.markRest(TokenClass::String);
            return state;
        }
    }
    // The scan starts at column 0 because the indentation lies inside the quotes. Once the scalar
    // closes, the loop below reads what follows it on the same line.
    if (mode == kYamlDoubleQuoted || mode == kYamlSingleQuoted) {
        const bool closed = scanYamlQuoted(s, mode == kYamlDoubleQuoted ? u'"' : u'\'');
        s.markFrom(0, TokenClass::String);
        if (!closed)
            return state;
    } else {
        s.setPos(indent);
        // Document markers count at column 0 and as a whole word: "--- a" has one, "----" has not.
        // The loop then reads what comes after the marker.
        if (indent == 0 && (s.startsWith(u"---") || s.startsWith(u"...")) &&
            (s.size() == 3 || isYamlSpace(s.at(3)))) {
            s.setPos(3);
            s.mark(0, 3, TokenClass::Meta);
        } else if (indent == 0 && s.peek() == u'%') {
            s.markRest(TokenClass::Meta);
            return LineState::of(kYamlPlain);
        }
    }

    // Content: keys, values and flow collections until the line ends.
    int flowDepth = 0;
    // True while a key may still begin. Bullets, anchors and tags leave it as it is, so the "a" in
    // "- &x a: 1" is still a key; a scalar or a colon clears it.
    bool keyPosition = true;
    while (true) {
        s.skipSpaces();
        if (s.atEnd())
            return LineState::of(kYamlPlain);
        const int start = s.pos();
        const QChar c = s.peek();

        if (c == u'#' && (start == 0 || isYamlSpace(s.at(start - 1)))) {
            s.markRest(TokenClass::Comment);
            continue;
        }
        // The space or line end after the dash tells a bullet from a value: "-1" goes on to the
        // plain scalar code and becomes a number.
        if (c == u'-' && flowDepth == 0 && keyPosition &&
            (start + 1 >= s.size() || isYamlSpace(s.at(start + 1)))) {
            s.setPos(start + 1);
            s.markFrom(start, TokenClass::Bullet);
            continue;
        }
        if (c == u'?' && flowDepth == 0 && keyPosition &&
            (start + 1 >= s.size() || isYamlSpace(s.at(start + 1)))) {
            s.setPos(start + 1);
            s.markFrom(start, TokenClass::Punctuation);
            continue;
        }
        if (isFlowIndicator(c)) {
            s.setPos(start + 1);
            s.markFrom(start, TokenClass::Punctuation);
            if (c == u'{' || c == u'[')
                ++flowDepth;
            else if (c == u'}' || c == u']')
                flowDepth = std::max(0, flowDepth - 1);
            // A new key may follow an opening bracket or a comma, but not a closing bracket.
            keyPosition = c != u'}' && c != u']';
            continue;
        }
        if (c == u':' && (start + 1 >= s.size() || isYamlSpace(s.at(start + 1)))) {
            s.setPos(start + 1);
            s.markFrom(start, TokenClass::Punctuation);
            keyPosition = false;
            continue;
        }
        if (c == u'&' || c == u'*' || c == u'!') {
            int end = start + 1;
            while (end < s.size() && !isYamlSpace(s.at(end)) &&
                   !(flowDepth > 0 && isFlowIndicator(s.at(end))))
                ++end;
            s.setPos(end);
            s.markFrom(start, c == u'!' ? TokenClass::Type : TokenClass::Meta);
            continue;
        }
        // A block scalar header must have nothing but a comment after its digits and signs, as in
        // "key: |2- # note". Otherwise the position goes back to the indicator and the text is
        // read as a plain scalar.
        if ((c == u'|' || c == u'>') && !keyPosition && flowDepth == 0) {
            int end = start + 1;
            while (end < s.size() &&
                   (s.at(end).isDigit() || s.at(end) == u'+' || s.at(end) == u'-'))
                ++end;
            s.setPos(end);
            s.skipSpaces();
            if (s.atEnd() || s.peek() == u'#') {
                s.mark(start, end, TokenClass::Meta);
                if (!s.atEnd())
                    s.markRest(TokenClass::Comment);
                // The indentation kept is that of the whole line, not the column of the indicator.
                return LineState::of(kYamlBlockScalar, std::uint32_t(indent));
            }
            s.setPos(start);
        }
        if (c == u'"' || c == u'\'') {
            s.setPos(start + 1);
            const bool closed = scanYamlQuoted(s, c);
            const int end = s.pos();
            // A quoted scalar followed by a colon is a key.
            int after = end;
            while (after < s.size() && isYamlSpace(s.at(after)))
                ++after;
            const bool isKey = closed && keyPosition && after < s.size() && s.at(after) == u':' &&
                               (after + 1 >= s.size() || isYamlSpace(s.at(after + 1)) ||
                                (flowDepth > 0 && isFlowIndicator(s.at(after + 1))));
            s.mark(start, end, isKey ? TokenClass::Attr : TokenClass::String);
            if (!closed)
                return LineState::of(c == u'"' ? kYamlDoubleQuoted : kYamlSingleQuoted);
            keyPosition = false;
            continue;
        }

        int keyColon = -1;
        const int end = plainScalarEnd(s, flowDepth > 0, keyColon);
        // In "{a:}" the colon passes the test above for neither a space nor a line end, and
        // plainScalarEnd stops on it at once. Without this step the loop would stay at the same
        // place for ever.
        if (end == start) {
            s.setPos(start + 1);
            continue;
        }
        s.setPos(end);
        if (keyColon >= 0 && keyPosition) {
            s.markFrom(start, TokenClass::Attr);
        } else {
            s.markFrom(start, plainScalarClass(s.view(start, end)));
            if (keyColon >= 0)
                s.setPos(keyColon);
        }
        keyPosition = false;
    }
}

} // namespace code_editor::tokenizers
