/*
 * Colours a line of XML with a small state machine. The mode left by the previous line says what
 * is still open; each turn of the loop consumes a stretch, switches mode, or returns the mode to
 * carry over when the line runs out. Text leads into comments, CDATA, instructions, declarations
 * and tags, and a tag leads into quoted values, after which the tag goes on.
 */
#include "app/widgets/code_editor/language_tokenizers.h"
#include "app/widgets/code_editor/line_scanner.h"

namespace code_editor::tokenizers {

namespace {

// What an XML line leaves open.
enum XmlMode : std::uint32_t {
    kXmlText = 0,
    kXmlComment = 1,
    kXmlInTag = 2,
    kXmlDoubleQuotedValue = 3,
    kXmlSingleQuotedValue = 4,
    kXmlCData = 5,
    kXmlInstruction = 6,
    kXmlDeclaration = 7,
};

bool isXmlNameChar(QChar c)
{
    // The same test serves the first and the later characters, so a name may begin with a digit, a
    // hyphen or a dot here.
    return c.isLetterOrNumber() || c == u'_' || c == u':' || c == u'-' || c == u'.';
}

} // namespace

LineState xml(QStringView line, LineState state, HighlightTokens& tokens)
{
    LineScanner s(line, tokens);
    std::uint32_t mode = state.mode();
    while (true) {
        switch (mode) {
        case kXmlComment:
            // This is reached both when resuming an open comment and right after its opener was
            // recognised. In the second case the cursor still stands on the opener, so the opener
            // is coloured along with the rest.
            if (!s.markThrough(u"-->", TokenClass::Comment))
                return LineState::of(kXmlComment);
            mode = kXmlText;
            continue;
        case kXmlCData:
            if (!s.markThrough(u"]]>", TokenClass::String))
                return LineState::of(kXmlCData);
            mode = kXmlText;
            continue;
        case kXmlInstruction:
            if (!s.markThrough(u"?>", TokenClass::Meta))
                return LineState::of(kXmlInstruction);
            mode = kXmlText;
            continue;
        case kXmlDeclaration:
            if (!s.markThrough(u">", TokenClass::Meta))
                return LineState::of(kXmlDeclaration);
            mode = kXmlText;
            continue;
        case kXmlDoubleQuotedValue:
        case kXmlSingleQuotedValue:
            // Only a value left open by an earlier line gets here, so the cursor is already inside
            // it and the first matching quote ends it. Values that open on this line are handled
            // in the tag mode.
            if (!s.markThrough(mode == kXmlDoubleQuotedValue ? u"\"" : u"'", TokenClass::String))
                return LineState::of(mode);
            mode = kXmlInTag;
            continue;
        case kXmlInTag: {
            s.skipSpaces();
            if (s.atEnd())
                return LineState::of(kXmlInTag);
            const int start = s.pos();
            const QChar c = s.peek();
            // A slash counts as part of the tag's end only directly before the closing bracket;
            // elsewhere it is stepped over like other punctuation.
            if (c == u'>' || (c == u'/' && s.peek(1) == u'>')) {
                const int end = start + (c == u'>' ? 1 : 2);
                s.mark(start, end, TokenClass::Tag);
                s.setPos(end);
                mode = kXmlText;
            } else if (c == u'"' || c == u'\'') {
                s.setPos(start + 1);
                // The search starts behind the opening quote, which would otherwise match itself,
                // and looks for the same character, so an apostrophe inside double quotes does not
                // end the value.
                const int close = s.find(QStringView(&c, 1), start + 1);
                if (close < 0) {
                    s.setPos(start);
                    s.markRest(TokenClass::String);
                    return LineState::of(c == u'"' ? kXmlDoubleQuotedValue : kXmlSingleQuotedValue);
                }
                s.mark(start, close + 1, TokenClass::String);
                s.setPos(close + 1);
            } else if (isXmlNameChar(c)) {
                int end = start + 1;
                while (end < s.size() && isXmlNameChar(s.at(end)))
                    ++end;
                s.mark(start, end, TokenClass::Attr);
                s.setPos(end);
            } else {
                // Characters such as "=" stay uncoloured, but the step is needed: without it the
                // loop would never move on.
                s.setPos(start + 1);
            }
            continue;
        }
        // Text is handled below the switch; the modes above either return or continue, so they do
        // not reach it.
        default:
            break;
        }

        // Text between tags: entities are coloured, everything else is left plain.
        if (s.atEnd())
            return LineState::of(kXmlText);
        const int start = s.pos();
        const QChar c = s.peek();
        if (c == u'&') {
            int end = start + 1;
            while (end < s.size() && (s.at(end).isLetterOrNumber() || s.at(end) == u'#'))
                ++end;
            // Only a closed entity is coloured: "&amp;" becomes one token, while in "a & b" the
            // ampersand is passed over as plain text.
            if (end < s.size() && s.at(end) == u';') {
                s.mark(start, end + 1, TokenClass::Symbol);
                s.setPos(end + 1);
            } else {
                s.setPos(start + 1);
            }
            continue;
        }
        if (c != u'<') {
            s.setPos(start + 1);
            continue;
        }
        // The longer openers are tested first, because comments and CDATA also begin like a
        // declaration. The cursor is left in place so that the new mode colours the opener too.
        if (s.startsWith(u"<!--")) {
            mode = kXmlComment;
        } else if (s.startsWith(u"<![CDATA[")) {
            mode = kXmlCData;
        } else if (s.startsWith(u"<?")) {
            mode = kXmlInstruction;
        } else if (s.startsWith(u"<!")) {
            mode = kXmlDeclaration;
        } else {
            // A closing tag has two characters before its name and an opening tag one. They become
            // the Tag token, the name gets its own, and the closing bracket is left to the tag
            // mode.
            const int nameStart = start + (s.peek(1) == u'/' ? 2 : 1);
            int nameEnd = nameStart;
            while (nameEnd < s.size() && isXmlNameChar(s.at(nameEnd)))
                ++nameEnd;
            // Without a name, as in "a < b", the bracket is plain text and no tag is opened.
            if (nameEnd == nameStart) {
                s.setPos(start + 1);
                continue;
            }
            s.mark(start, nameStart, TokenClass::Tag);
            s.mark(nameStart, nameEnd, TokenClass::Name);
            s.setPos(nameEnd);
            mode = kXmlInTag;
        }
    }
}

} // namespace code_editor::tokenizers
