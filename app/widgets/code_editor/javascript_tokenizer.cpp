/*
 * Colours a JavaScript line in one loop driven by a mode: plain code, or the inside of a block
 * comment, quoted string, template or template substitution. The mode comes from the previous
 * line's end state, and each return hands back what is still open. Within a line, two flags carry
 * context from token to token: whether a slash may start a regular expression, and whether the
 * next name is the title of a function or class. A template's text and the code in its
 * substitutions alternate by switching the mode back and forth.
 */
#include "app/widgets/code_editor/language_tokenizers.h"
#include "app/widgets/code_editor/line_scanner.h"

#include <QSet>

namespace code_editor::tokenizers {

namespace {

// Where a JavaScript line ends, as the state's mode; its detail counts how many braces deep a
// template substitution is.
enum JsMode : std::uint32_t {
    kJsCode = 0,
    kJsBlockComment = 1,
    kJsTemplate = 2,
    kJsSubstitution = 3,
    kJsSingleQuoted = 4,
    kJsDoubleQuoted = 5,
};

const QSet<QString>& jsKeywords()
{
    // Built once, on the first call, and shared by later ones. Words such as "get", "of" and
    // "from" are also valid names in JavaScript, but are coloured as keywords wherever they do not
    // directly follow a dot or take a title's place.
    static const QSet<QString> words{
        "as",     "async",    "await",    "break",      "case",   "catch",    "class",
        "const",  "continue", "debugger", "default",    "delete", "do",       "else",
        "export", "extends",  "finally",  "for",        "from",   "function", "get",
        "if",     "import",   "in",       "instanceof", "let",    "new",      "of",
        "return", "set",      "static",   "super",      "switch", "this",     "throw",
        "try",    "typeof",   "var",      "void",       "while",  "with",     "yield"};
    return words;
}

const QSet<QString>& jsLiterals()
{
    static const QSet<QString> words{"true", "false", "null", "undefined", "NaN", "Infinity"};
    return words;
}

const QSet<QString>& jsBuiltIns()
{
    static const QSet<QString> words{"Array",
                                     "ArrayBuffer",
                                     "Boolean",
                                     "Date",
                                     "Error",
                                     "JSON",
                                     "Map",
                                     "Math",
                                     "Number",
                                     "Object",
                                     "Promise",
                                     "Proxy",
                                     "Reflect",
                                     "RegExp",
                                     "Set",
                                     "String",
                                     "Symbol",
                                     "TypeError",
                                     "Uint8Array",
                                     "WeakMap",
                                     "WeakSet",
                                     "console",
                                     "decodeURIComponent",
                                     "encodeURIComponent",
                                     "globalThis",
                                     "isNaN",
                                     "parseFloat",
                                     "parseInt",
                                     "require",
                                     "module",
                                     "exports",
                                     "setTimeout",
                                     "clearTimeout"};
    return words;
}

// Words after which a slash starts a regular expression rather than dividing.
bool wordAllowsRegex(QStringView word)
{
    return word == u"return" || word == u"typeof" || word == u"case" || word == u"in" ||
           word == u"of" || word == u"new" || word == u"delete" || word == u"void" ||
           word == u"throw" || word == u"yield" || word == u"await" || word == u"else" ||
           word == u"do";
}

// Scans a quoted string from just after its opening quote; returns whether it closed. A
// backslash at the line's end carries the string onto the next line.
bool scanQuoted(LineScanner& s, QChar quote, bool& continued)
{
    continued = false;
    while (!s.atEnd()) {
        const QChar c = s.peek();
        if (c == u'\\') {
            // Escapes are skipped in pairs, so just an unpaired backslash gets here as the last
            // character: a line ending in two backslashes does not continue the string.
            if (s.pos() + 1 >= s.size()) {
                s.setPos(s.size());
                continued = true;
                return false;
            }
            s.setPos(s.pos() + 2);
            continue;
        }
        s.setPos(s.pos() + 1);
        if (c == quote)
            return true;
    }
    // Also false for a string that merely lacks its closing quote; continued stays false then, and
    // the caller goes back to code instead of carrying the string on.
    return false;
}

// From just after "/", whether a regular expression closes on this line; leaves the scanner
// after its flags when it does.
bool scanRegex(LineScanner& s)
{
    const int start = s.pos();
    bool inClass = false;
    while (!s.atEnd()) {
        const QChar c = s.peek();
        if (c == u'\\') {
            s.setPos(s.pos() + 2);
            continue;
        }
        s.setPos(s.pos() + 1);
        // A slash inside a character class does not close the expression: in "/[/]/" the last
        // slash does.
        if (c == u'[') {
            inClass = true;
        } else if (c == u']') {
            inClass = false;
        } else if (c == u'/' && !inClass) {
            // Nothing between the slashes is no regular expression, since two slashes start a
            // comment in JavaScript.
            if (s.pos() - 1 == start)
                break;
            while (!s.atEnd() && s.peek().isLetter())
                s.setPos(s.pos() + 1);
            return true;
        }
    }
    // Back to just after the slash, so that the caller can treat it as a lone sign and colour what
    // follows as code.
    s.setPos(start);
    return false;
}

} // namespace

LineState javaScript(QStringView line, LineState state, HighlightTokens& tokens)
{
    LineScanner s(line, tokens);
    std::uint32_t mode = state.mode();
    std::uint32_t depth = state.detail();
    // The state does not record the last token of the line before, so a slash that comes first on
    // a line is tried as a regular expression.
    bool regexAllowed = true;
    bool titleNext = false;
    // Where a template opened on this line began, so that it is one token with its text.
    int templateStart = -1;

    while (true) {
        if (mode == kJsBlockComment) {
            if (!s.markThrough(u"*/", TokenClass::Comment))
                return LineState::of(kJsBlockComment);
            mode = kJsCode;
            continue;
        }
        // Entered just for a string carried over from the line before; one opened on this line is
        // scanned further down without a change of mode.
        if (mode == kJsSingleQuoted || mode == kJsDoubleQuoted) {
            const int start = s.pos();
            bool continued = false;
            scanQuoted(s, mode == kJsSingleQuoted ? u'\'' : u'"', continued);
            s.markFrom(start, TokenClass::String);
            if (continued)
                return LineState::of(mode);
            mode = kJsCode;
            regexAllowed = false;
            continue;
        }
        if (mode == kJsTemplate) {
            const int start = templateStart >= 0 ? templateStart : s.pos();
            // Cleared once used, or the text after a substitution would be marked from the opening
            // backtick again. In "`a${b}c`" the string tokens are [0, 2) and [6, 8), with
            // substitution marks at [2, 4) and [5, 6).
            templateStart = -1;
            while (!s.atEnd()) {
                const QChar c = s.peek();
                if (c == u'\\') {
                    s.setPos(s.pos() + 2);
                } else if (c == u'`' || (c == u'$' && s.peek(1) == u'{')) {
                    break;
                } else {
                    s.setPos(s.pos() + 1);
                }
            }
            // Skipping an escape can step past the end: with a size of 3 and a backslash at 2, the
            // position becomes 4 and is put back to 3.
            s.setPos(std::min(s.pos(), s.size()));
            if (s.atEnd()) {
                s.markFrom(start, TokenClass::String);
                return LineState::of(kJsTemplate);
            }
            if (s.peek() == u'`') {
                s.setPos(s.pos() + 1);
                s.markFrom(start, TokenClass::String);
                mode = kJsCode;
                regexAllowed = false;
            } else {
                s.markFrom(start, TokenClass::String);
                s.mark(s.pos(), s.pos() + 2, TokenClass::Subst);
                s.setPos(s.pos() + 2);
                mode = kJsSubstitution;
                // The brace of "${" counts as the first level, so the depth is at least 1
                // throughout a substitution.
                depth = 1;
                regexAllowed = true;
            }
            continue;
        }

        s.skipSpaces();
        if (s.atEnd())
            return mode == kJsSubstitution ? LineState::of(kJsSubstitution, depth)
                                           : LineState::of(kJsCode);
        const int start = s.pos();
        const QChar c = s.peek();

        // A block comment left open inside a substitution ends the substitution's tracking:
        // such comments are rare and colouring them is what matters.
        const CommentScan comment = markCLikeComment(s);
        if (comment == CommentScan::Open)
            return LineState::of(kJsBlockComment);
        if (comment == CommentScan::Closed)
            continue;
        if (c == u'\'' || c == u'"') {
            s.setPos(start + 1);
            bool continued = false;
            scanQuoted(s, c, continued);
            s.markFrom(start, TokenClass::String);
            // The opening quote is kept in the mode, because the next line has to look for the
            // same one.
            if (continued)
                return LineState::of(c == u'\'' ? kJsSingleQuoted : kJsDoubleQuoted);
            regexAllowed = false;
            continue;
        }
        if (c == u'`') {
            // The state has room for one mode and one depth, so an inner template could not be
            // resumed on a later line. Left unclosed, it is coloured to the line's end and the
            // outer substitution goes on.
            if (mode == kJsSubstitution) {
                // A template nested in a substitution is coloured to its closing backtick on
                // this line.
                const int close = s.find(u"`", start + 1);
                const int end = close < 0 ? s.size() : close + 1;
                s.mark(start, end, TokenClass::String);
                s.setPos(end);
                regexAllowed = false;
                continue;
            }
            s.setPos(start + 1);
            templateStart = start;
            mode = kJsTemplate;
            continue;
        }
        if (mode == kJsSubstitution && (c == u'{' || c == u'}')) {
            s.setPos(start + 1);
            // Adding -1 to the unsigned depth wraps round to a subtraction of one. In "${ {a: 1}
            // }" the depth runs 1, 2, 1, 0, and just the brace that reaches 0 returns to the
            // template's text.
            depth += c == u'{' ? 1 : -1;
            if (depth == 0) {
                s.mark(start, start + 1, TokenClass::Subst);
                mode = kJsTemplate;
            }
            regexAllowed = c == u'{';
            continue;
        }
        if (c.isDigit() || (c == u'.' && s.peek(1).isDigit())) {
            // At least one character is taken even if no number is recognised; otherwise the loop
            // would stay on this digit for good.
            const int length = std::max(1, numberLength(s.rest(), true));
            s.setPos(start + length);
            s.markFrom(start, TokenClass::Number);
            regexAllowed = false;
            continue;
        }
        if (isIdentifierStart(c)) {
            int end = start + 1;
            while (end < s.size() && isIdentifierPart(s.at(end)))
                ++end;
            s.setPos(end);
            const QString word = s.view(start, end).toString();
            // A word right after a dot is a property, so "obj.default" and "map.delete" are not
            // coloured as keywords.
            const bool afterDot = start > 0 && s.at(start - 1) == u'.';
            // Tested before the word lists, so that a function named like a built-in is still
            // coloured as a title.
            if (titleNext) {
                s.markFrom(start, TokenClass::Title);
                titleNext = false;
            } else if (!afterDot && jsKeywords().contains(word)) {
                s.markFrom(start, TokenClass::Keyword);
                titleNext = word == u"function" || word == u"class";
            } else if (!afterDot && jsLiterals().contains(word)) {
                s.markFrom(start, TokenClass::Literal);
            } else if (!afterDot && jsBuiltIns().contains(word)) {
                s.markFrom(start, TokenClass::BuiltIn);
            }
            // After other words a slash divides. In "a / b / c" the flag is false after "a" and
            // again after "b", so the text between the slashes is not taken for a regular
            // expression.
            regexAllowed = wordAllowsRegex(word) && !afterDot;
            continue;
        }
        // Comments were dealt with above, so this slash divides or starts a regular expression. If
        // none closes on this line, it is passed over below like other signs.
        if (c == u'/' && regexAllowed) {
            s.setPos(start + 1);
            if (scanRegex(s)) {
                s.markFrom(start, TokenClass::Regexp);
                regexAllowed = false;
                continue;
            }
        }
        s.setPos(start + 1);
        // The star of "function* name" keeps the title pending, while the parenthesis of "function
        // (a)" drops it, so the parameter is not taken for a name.
        if (c != u'*')
            titleNext = false;
        // A closing bracket ends a value, so the slash in "(a + b) / 2" divides; after signs such
        // as "=" or "," an expression is expected.
        regexAllowed = !(c == u')' || c == u']' || c == u'}');
    }
}

} // namespace code_editor::tokenizers
