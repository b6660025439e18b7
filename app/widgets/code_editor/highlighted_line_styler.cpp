/*
 * Turns a document line into a styled text span: an incremental highlighter supplies the line's
 * tokens, and each token's class is looked up in a style table. The highlighter reads its text
 * through a small adapter over the document, so it sees the lines as they stand at the time of the
 * call. Edits reach it through a listener that the constructor registers and the destructor
 * removes, which shifts the stored line states along with the text. The tokenising itself waits
 * until a line is asked for.
 */
#include "app/widgets/code_editor/highlighted_line_styler.h"

#include "app/core/native/rope_bridge.h"
#include "app/widgets/code_editor/code_document.h"

namespace widgets {

namespace {

toolkit::TextStyle colored(std::uint32_t argb, bool italic = false)
{
    toolkit::TextStyle style;
    style.color = toolkit::Color(argb);
    if (italic)
        style.italic = true;
    return style;
}

} // namespace

// The palettes hold no entry for some classes, such as punctuation or regexp, and text of those
// classes is drawn in the base style. The leading FF of each colour is its alpha, so all are
// opaque.
HighlightStyles defaultHighlightStyles(bool dark)
{
    if (dark)
        return {
            {QStringLiteral("keyword"), colored(0xFFC678DD)},
            {QStringLiteral("string"), colored(0xFF98C379)},
            {QStringLiteral("number"), colored(0xFFD19A66)},
            {QStringLiteral("literal"), colored(0xFF56B6C2)},
            {QStringLiteral("comment"), colored(0xFF7F848E, true)},
            {QStringLiteral("attr"), colored(0xFFE06C75)},
            {QStringLiteral("name"), colored(0xFFE06C75)},
            {QStringLiteral("tag"), colored(0xFFE06C75)},
            {QStringLiteral("title"), colored(0xFF61AFEF)},
            {QStringLiteral("section"), colored(0xFF61AFEF)},
            {QStringLiteral("built_in"), colored(0xFFE6C07B)},
            {QStringLiteral("meta"), colored(0xFF61AFEF)},
            {QStringLiteral("bullet"), colored(0xFF61AFEF)},
        };
    return {
        {QStringLiteral("keyword"), colored(0xFFA626A4)},
        {QStringLiteral("string"), colored(0xFF50A14F)},
        {QStringLiteral("number"), colored(0xFF986801)},
        {QStringLiteral("literal"), colored(0xFF0184BB)},
        {QStringLiteral("comment"), colored(0xFF8E908C, true)},
        {QStringLiteral("attr"), colored(0xFFE45649)},
        {QStringLiteral("name"), colored(0xFFE45649)},
        {QStringLiteral("tag"), colored(0xFFE45649)},
        {QStringLiteral("title"), colored(0xFF4078F2)},
        {QStringLiteral("section"), colored(0xFF4078F2)},
        {QStringLiteral("built_in"), colored(0xFFC18401)},
        {QStringLiteral("meta"), colored(0xFF4078F2)},
        {QStringLiteral("bullet"), colored(0xFF4078F2)},
    };
}

// Holds a reference to the document rather than a copy of its text, so the document has to outlive
// this object.
class HighlightedLineStyler::Lines final : public code_editor::HighlightLineSource {
public:
    explicit Lines(const CodeDocument& document) : m_document(document) {}
    [[nodiscard]] std::uint64_t lineCount() const override { return m_document.lineCount(); }
    [[nodiscard]] QString lineText(std::uint64_t line) const override
    {
        return m_document.buffer().line(line);
    }

private:
    const CodeDocument& m_document;
};

HighlightedLineStyler::HighlightedLineStyler(CodeDocument& document,
                                             code_editor::CodeLanguage language,
                                             HighlightStyles styles)
    : m_document(document), m_lines(std::make_unique<Lines>(document)), m_styles(std::move(styles)),
      m_highlighter(std::make_unique<code_editor::IncrementalHighlighter>(language))
{
    m_listener = m_document.addEditListener([this](const AppliedEdit& applied) {
        m_highlighter->linesReplaced(std::uint64_t(applied.lines.firstLine),
                                     std::uint64_t(applied.lines.linesBefore),
                                     std::uint64_t(applied.lines.linesNow));
    });
}

HighlightedLineStyler::~HighlightedLineStyler()
{
    // The members are destroyed after this body, so the callback is gone before the highlighter it
    // uses.
    m_document.removeEditListener(m_listener);
}

code_editor::HighlightTokens HighlightedLineStyler::tokensOf(std::int64_t line) const
{
    // This can extend the highlighter's stored states although the method is const, because the
    // constness of a unique_ptr does not reach what it points to.
    return m_highlighter->tokens(*m_lines, std::uint64_t(line));
}

toolkit::TextSpan HighlightedLineStyler::styledLine(std::int64_t line, const QString& text,
                                                    const toolkit::TextStyle& base) const
{
    // The offsets come from the document's own line but cut up the text passed in, so the two must
    // be the same string.
    const code_editor::HighlightTokens tokens = tokensOf(line);
    if (tokens.empty())
        return {text, base, {}};
    toolkit::TextSpan span{{}, base, {}};
    // The end of what has been emitted so far; it relies on tokens in ascending order without
    // overlap. The INI line "a = 1" becomes the pieces "a", " ", "=", " " and "1", where the
    // blanks carry an empty style and so take the base.
    qsizetype at = 0;
    for (const code_editor::HighlightToken& token : tokens) {
        if (token.start > at)
            span.children.push_back({text.mid(at, token.start - at), {}, {}});
        const auto style = m_styles.constFind(code_editor::highlightClassName(token.cls));
        span.children.push_back({text.mid(token.start, token.length),
                                 style == m_styles.constEnd() ? toolkit::TextStyle{} : *style,
                                 {}});
        at = token.start + token.length;
    }
    if (at < text.size())
        span.children.push_back({text.mid(at), {}, {}});
    return span;
}

} // namespace widgets
